#pragma once

#include <QByteArray>
#include <QtGlobal>

/// Keeps a test's Qt WebEngine off the network: every outside request goes to
/// a loopback proxy the test runs, and no host name is ever resolved.
namespace OfflineEngine {

/// The Chromium flags that route the engine through 127.0.0.1:proxyPort and
/// stop its background traffic.
QByteArray flags(quint16 proxyPort);

/// Appends flags(proxyPort) to QTWEBENGINE_CHROMIUM_FLAGS and sets quiet
/// defaults for the engine's environment. Call before creating QApplication.
void prepare(quint16 proxyPort);

} // namespace OfflineEngine
