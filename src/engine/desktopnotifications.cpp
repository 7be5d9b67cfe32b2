/*
 * Shows web page notifications through the freedesktop notification service on the session bus.
 * The first present() connects the bus and asks the service's capabilities once; notifications
 * arriving meanwhile queue in m_waiting and are sent when the answer comes. send() makes an
 * asynchronous Notify call, and the pending call holds the notification until sent() files it in
 * m_shown under the id the service returns. After that, closes and clicks on the desktop reach the
 * page through the bus slots, and the page's own closes reach the desktop through pageClosed().
 */
#include "engine/desktopnotifications.h"

#include "engine/enginelog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWebEngineNotification>
#include <QWebEngineProfile>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
/// The action a click on the notification's body invokes.
const QString DefaultAction = QStringLiteral("default");

} // namespace

// The presenter is parented to profile, so it is deleted with it; the lambda holds only the raw
// pointer, which is valid while the profile lives.
void DesktopNotifications::install(QWebEngineProfile *profile)
{
    auto *notifications = new DesktopNotifications(profile);
    profile->setNotificationPresenter([notifications](std::unique_ptr<QWebEngineNotification> notification) {
        notifications->present(std::move(notification));
    });
}

DesktopNotifications::DesktopNotifications(QObject *parent)
    : QObject(parent)
{
}

DesktopNotifications::~DesktopNotifications() = default;

QDBusConnection &DesktopNotifications::bus()
{
    // Once stored, the connection is reused even if it failed to connect, so every later present()
    // meets the same failure.
    if (m_bus)
        return *m_bus;
    m_bus = QDBusConnection::sessionBus();
    // The signals are subscribed only on a working connection; they carry desktop closes and
    // clicks back to the page.
    if (m_bus->isConnected()) {
        // The bus connects signals by signature only.
        m_bus->connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(closedOnDesktop(uint, uint)));
        m_bus->connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(invokedOnDesktop(uint, QString)));
    }
    return *m_bus;
}

void DesktopNotifications::present(std::unique_ptr<QWebEngineNotification> notification)
{
    if (!bus().isConnected()) {
        reportFailure(bus().lastError().message());
        return;
    }
    if (m_markup != Markup::Unknown && m_markup != Markup::Asking) {
        send(std::move(notification));
        return;
    }
    m_waiting.push_back(std::move(notification));
    // A capability question is already out, and its answer sends this notification too.
    if (m_markup == Markup::Asking)
        return;
    m_markup = Markup::Asking;
    const QDBusMessage ask = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    auto *call = new QDBusPendingCallWatcher(bus().asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        const QDBusPendingReply<QStringList> reply = *call;
        // Without an answer the body goes as markup, escaped: a service that
        // does not read markup is to strip it.
        m_markup = reply.isError() || reply.value().contains(QStringLiteral("body-markup")) ? Markup::Read
                                                                                              : Markup::NotRead;
        // The queue is moved out and the moved-from vector is cleared, so it is left in a known
        // empty state before the sends.
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto &notification : waiting)
            send(std::move(notification));
    });
}

void DesktopNotifications::send(std::unique_ptr<QWebEngineNotification> notification)
{
    // Zero asks the service for a new notification; a nonzero id makes it replace that one. If
    // several shown notifications match (same tag and origin), the last one in id order wins.
    uint replaced = 0;
    for (const auto &[id, shown] : m_shown) {
        if (shown->matches(notification.get()))
            replaced = id;
    }
    // The page's text is shown as written, never taken for markup.
    const QString body = m_markup == Markup::Read ? notification->message().toHtmlEscaped() : notification->message();
    // The desktop entry and the installed icon share the application's id.
    const QString entry = QGuiApplication::desktopFileName();
    QVariantMap hints;
    if (!entry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), entry);
    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // Notify's arguments in the service's order: application name, id to replace, icon, summary,
    // body, actions as key/label pairs, hints, and -1 for the service's default timeout.
    notify << QGuiApplication::applicationDisplayName() << replaced << entry << notification->title() << body
           << QStringList{DefaultAction, tr("Open")} << hints << -1;
    auto *call = new QDBusPendingCallWatcher(bus().asyncCall(notify), this);
    // The call owns the notification until the service answers.
    QWebEngineNotification *waiting = notification.release();
    // Parented to the watcher, the notification is deleted along with it if the watcher goes
    // before it finishes.
    waiting->setParent(call);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, waiting, replaced, call] { sent(waiting, replaced, call); });
}

void DesktopNotifications::sent(QWebEngineNotification *notification, uint replaced, QDBusPendingCallWatcher *call)
{
    // Unparented before the watcher's deleteLater so that only owned deletes it; on an error it is
    // deleted when the function returns.
    notification->setParent(nullptr);
    std::unique_ptr<QWebEngineNotification> owned(notification);
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        reportFailure(reply.error().message());
        return;
    }
    // The replaced entry is dropped, deleting its object, before the new id is stored: if the
    // service returns the same id, say 7, entry 7 is erased and then refilled with the new
    // notification.
    if (replaced)
        m_shown.erase(replaced);
    const uint id = reply.value();
    notification->show();
    // The page's own close is watched only once the notification has an id to close on the
    // desktop.
    connect(notification, &QWebEngineNotification::closed, this, [this, notification] { pageClosed(notification); });
    m_shown[id] = std::move(owned);
}

void DesktopNotifications::closedOnDesktop(uint id)
{
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end())
        return;
    // Taken out and erased before close(), so a closed signal that reaches pageClosed finds no
    // entry and sends no CloseNotification back; the object is deleted at the end of the scope.
    const std::unique_ptr<QWebEngineNotification> notification = std::move(shown->second);
    m_shown.erase(shown);
    notification->close();
}

void DesktopNotifications::invokedOnDesktop(uint id, const QString &action)
{
    const auto shown = m_shown.find(id);
    // Only a click on the body is passed on; other action keys are ignored.
    if (shown != m_shown.end() && action == DefaultAction)
        shown->second->click();
}

void DesktopNotifications::pageClosed(QWebEngineNotification *notification)
{
    // A linear search by object pointer, because m_shown is keyed by the service's id.
    for (auto shown = m_shown.begin(); shown != m_shown.end(); ++shown) {
        if (shown->second.get() != notification)
            continue;
        const uint id = shown->first;
        // Deleted later: the page's signal is still being delivered.
        shown->second.release()->deleteLater();
        m_shown.erase(shown);
        bus().asyncCall(QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("CloseNotification"))
                        << id);
        return;
    }
}

void DesktopNotifications::reportFailure(const QString &what)
{
    // Once per run: a page that keeps notifying must not flood the log.
    if (m_failureReported)
        return;
    m_failureReported = true;
    qCWarning(lcEngine, "cannot show a page's notification on the desktop: %s", qUtf8Printable(what));
}
