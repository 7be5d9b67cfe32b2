#include "launch/launch.h"

#include "launch/launchlog.h"

#include <QUrl>

namespace {

/// Marks a message as a launch of this program, in the form below.
constexpr char Magic[] = "brawlscope-launch/1";

} // namespace

QStringList Launch::targets() const
{
    QStringList targets;
    bool options = true;
    for (const QString &argument : arguments) {
        if (argument.isEmpty())
            continue;
        if (options && argument == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            qCWarning(lcLaunch, "unknown option %s ignored", qUtf8Printable(argument));
            continue;
        }
        // As the address box makes an address of typed text, but relative
        // to the launch's folder rather than the running copy's.
        const QUrl url = QUrl::fromUserInput(argument, workingFolder);
        targets.append(url.isValid() && !url.isEmpty() ? url.toString(QUrl::FullyEncoded) : argument);
    }
    return targets;
}

QByteArray Launch::encoded() const
{
    // Fields separated by NUL, which no argument and no path can hold.
    QByteArrayList fields{Magic, workingFolder.toUtf8()};
    for (const QString &argument : arguments)
        fields.append(argument.toUtf8());
    return fields.join('\0');
}

std::optional<Launch> Launch::decoded(const QByteArray &message)
{
    const QByteArrayList fields = message.split('\0');
    if (fields.size() < 2 || fields.constFirst() != Magic)
        return std::nullopt;
    Launch launch;
    launch.workingFolder = QString::fromUtf8(fields.at(1));
    for (qsizetype i = 2; i < fields.size(); ++i)
        launch.arguments.append(QString::fromUtf8(fields.at(i)));
    return launch;
}
