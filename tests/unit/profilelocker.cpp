// Another process claiming a profile folder, for the tests of the lock.
//
//   profilelocker FOLDER
//       Claims FOLDER, prints "held", "held elsewhere" or "unwritable", and
//       keeps the claim until its input closes.

#include "enginepure/profilelock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: profilelocker FOLDER\n", stderr);
        return 2;
    }
    const ProfileLock lock(QString::fromLocal8Bit(argv[1]));
    constexpr const char *Outcomes[] = {"held", "held elsewhere", "unwritable"};
    std::puts(Outcomes[lock.outcome()]);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
