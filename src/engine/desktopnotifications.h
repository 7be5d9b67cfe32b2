#pragma once

#include <QDBusConnection>
#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QDBusPendingCallWatcher;
class QWebEngineNotification;
class QWebEngineProfile;

/// Shows the notifications of pages the user allowed to send them on the
/// desktop, through the freedesktop notification service on the session
/// bus. A click on one is the page's click; closing it, on either side,
/// closes the other. A bus or service that cannot be reached is logged and
/// the notification dropped.
class DesktopNotifications : public QObject
{
    Q_OBJECT
public:
    /// Shows the notifications of profile's pages on the session bus's
    /// notification service, for as long as profile lives.
    static void install(QWebEngineProfile *profile);

    explicit DesktopNotifications(QObject *parent);
    ~DesktopNotifications() override;

    /// Shows notification, replacing an earlier one of its tag.
    void present(std::unique_ptr<QWebEngineNotification> notification);

private slots:
    void closedOnDesktop(uint id);
    void invokedOnDesktop(uint id, const QString &action);

private:
    /// The session bus, connected at the first notification rather than at start.
    QDBusConnection &bus();
    void send(std::unique_ptr<QWebEngineNotification> notification);
    void sent(QWebEngineNotification *notification, uint replaced, QDBusPendingCallWatcher *call);
    void pageClosed(QWebEngineNotification *notification);
    void reportFailure(const QString &what);

    std::optional<QDBusConnection> m_bus;
    /// Whether the service reads markup in the body; asked once, before the first notification.
    enum class Markup { Unknown, Asking, Read, NotRead } m_markup = Markup::Unknown;
    /// Notifications waiting for the service's capabilities.
    std::vector<std::unique_ptr<QWebEngineNotification>> m_waiting;
    /// Notifications on the desktop, by the service's id.
    std::map<uint, std::unique_ptr<QWebEngineNotification>> m_shown;
    bool m_failureReported = false;
};
