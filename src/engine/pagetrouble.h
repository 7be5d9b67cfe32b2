#pragma once

#include <QObject>
#include <QUrl>
#include <QWebEnginePage>

class CertificateExceptions;
class QWebEngineCertificateError;
class QWebEngineNavigationRequest;
class QWebEngineView;
class StandInPages;
struct StandIn;

/// What the view shows when a page cannot be shown: a stand-in page of the
/// program's own (see StandInPages) that says what went wrong in plain words,
/// and whose buttons this carries out.
///
/// - A bad certificate is never accepted silently. The stand-in names the
///   host and what is wrong, with "Go back"; where the engine allows an
///   exception, also "Continue to <host> (unsafe)". Continuing passes that
///   host's certificate errors from then on, for the run of the profile.
/// - A page whose process ended gets a stand-in saying how (it crashed, was
///   killed, or the user stopped it), with "Reload"; so does the status bar.
/// - A page of an https host whose certificate errors the user passed says
///   so each time it loads (untrustedPageShown), and once it is gone
///   (untrustedPageLeft). The engine asks about a host's bad certificate
///   once only, so which pages it shows on trust is known by host.
///
/// Commands are carried out only when clicked on the stand-in on display:
/// no web page, frame or typed address can press them.
class PageTrouble : public QObject
{
    Q_OBJECT
public:
    /// Looks after view's page, whose profile keeps standIns and
    /// exceptions (both must outlive this).
    PageTrouble(QWebEngineView *view, StandInPages *standIns, CertificateExceptions *exceptions);

    /// The address a page at url shows the user: the address a stand-in
    /// stands for, url itself otherwise.
    QUrl shownAddress(const QUrl &url) const;
    /// Ends the process of the page on display; its stand-in then says that
    /// the user stopped it.
    void stopPage();
    /// On a stopped page's stand-in, reloads the page that stopped and
    /// returns true; false anywhere else.
    bool reloadStoppedPage();
    /// Call when the view has told that a load finished: once the stand-in
    /// of a page that stopped is up, says how the page stopped; says
    /// whether the page's certificate is trusted.
    void loadFinished();

signals:
    /// A page's process ended; reason says how.
    void pageStopped(const QString &reason);
    /// A page of host, whose certificate errors the user passed, has loaded.
    void untrustedPageShown(const QString &host);
    /// Another page took the place of one whose certificate is untrusted.
    void untrustedPageLeft();

private:
    void followNavigation(QWebEngineNavigationRequest &request);
    void answerCertificateError(const QWebEngineCertificateError &error);
    void pageEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void carryOut(const QUrl &standIn, const QString &command);
    void openAddressOf(StandIn &standIn);
    QUrl show(const StandIn &standIn);

    QWebEngineView *m_view;
    StandInPages *m_pages;
    CertificateExceptions *m_exceptions;
    QUrl m_mainFrameRequest;   ///< The address the page's latest navigation asked for.
    bool m_stopping = false;   ///< stopPage() ended the renderer.
    QUrl m_stoppedPage;        ///< The stand-in of a stopped page, until it has loaded.
    QString m_stopReason;
    bool m_showsUntrustedPage = false;
};
