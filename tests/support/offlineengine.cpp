#include "offlineengine.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

void setIfUnset(const char *name, const QByteArray &value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

namespace OfflineEngine {

QByteArray flags(quint16 proxyPort)
{
    // Everything but loopback goes to the proxy (Chromium never proxies
    // loopback unless told to with "<-loopback>", which would also divert the
    // test's own page server). The resolver rule fails every name lookup, so
    // no DNS query is made and nothing can leave past the proxy.
    return "--disable-background-networking --disable-component-update --no-first-run"
           " --disable-sync --proxy-server=http://127.0.0.1:"
           % QByteArray::number(proxyPort)
           % " --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"";
}

void prepare(quint16 proxyPort)
{
    // Flags set by the caller (--no-sandbox when running as root) must survive.
    QByteArray chromiumFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!chromiumFlags.isEmpty())
        chromiumFlags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags + flags(proxyPort));

    // Without these the engine prints a long start-up dump, warns about the
    // runtime folder and starts a D-Bus daemon per run.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        const QByteArray rules = "qt.webenginecontext.info=false;js.warning=false";
        qputenv("QT_LOGGING_RULES", rules);
        // The variable is read once, when the first logging category is used,
        // which may already have happened (the proxy server listens first).
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules).replace(u';', u'\n'));
    }
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        // Lives until the process exits, then removes itself; created 0700.
        static QTemporaryDir runtimeDir(QDir::tempPath()
                                        + QStringLiteral("/brawlscope-runtime-XXXXXX"));
        if (runtimeDir.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    setIfUnset("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace OfflineEngine
