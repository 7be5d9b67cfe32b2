// A separate running copy of the settings store, for the tests that need more
// than one process on one file.
//
//   settingswriter FILE write NAME ROUNDS KEYS
//       Saves Race/NAME-<round % KEYS> = "round <round>" for each round and
//       prints "saved <round>" once that save has returned.
//   settingswriter FILE probe [--unprivileged]
//       Prints "read <Home/MRURL or <default>>", saves three times and prints
//       "problems <count>". As root, --unprivileged first becomes "nobody", so
//       that folder permissions apply.

#include "settings/inisettingsstore.h"

#include <QCoreApplication>
#include <QTextStream>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

bool dropPrivileges()
{
    if (geteuid() != 0)
        return true;
    const passwd *nobody = getpwnam("nobody");
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0
        && setuid(nobody->pw_uid) == 0;
}

int write(IniSettingsStore &store, const QStringList &args, QTextStream &out)
{
    const QString name = args.value(0);
    const int rounds = args.value(1).toInt();
    const int keys = args.value(2).toInt();
    if (name.isEmpty() || rounds <= 0 || keys <= 0)
        return 2;
    for (int round = 0; round < rounds; ++round) {
        store.saveSetting(QStringLiteral("Race"), name + u'-' + QString::number(round % keys),
                          QStringLiteral("round ") + QString::number(round));
        out << "saved " << round << Qt::endl;
    }
    return 0;
}

int probe(IniSettingsStore &store, QTextStream &out)
{
    out << "read " << store.getSetting(QStringLiteral("Home"), QStringLiteral("MRURL"),
                                       QStringLiteral("<default>"))
        << Qt::endl;
    for (int n = 0; n < 3; ++n)
        store.saveSetting(QStringLiteral("Home"), QStringLiteral("MRURL"), QString::number(n));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    if (args.contains(QStringLiteral("--unprivileged")) && !dropPrivileges())
        return 3;

    QTextStream out(stdout);
    int problems = 0;
    IniSettingsStore store(args.at(0));
    QObject::connect(&store, &SettingsStore::problemOccurred, &store,
                     [&problems](const QString &message) {
                         ++problems;
                         QTextStream(stderr) << message << Qt::endl;
                     });

    const QString mode = args.at(1);
    int status = 2;
    if (mode == QLatin1StringView("write"))
        status = write(store, args.mid(2), out);
    else if (mode == QLatin1StringView("probe"))
        status = probe(store, out);
    out << "problems " << problems << Qt::endl;
    return status;
}
