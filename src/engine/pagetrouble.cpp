#include "engine/pagetrouble.h"

#include "engine/certificateexceptions.h"
#include "engine/enginelog.h"
#include "engine/standinpages.h"
#include "enginepure/siteaddresses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSslCertificate>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineNavigationRequest>
#include <QWebEngineView>

#include <cerrno>
#include <cstring>
#include <signal.h>

namespace {

const QString Back = QStringLiteral("back");
const QString Continue = QStringLiteral("continue");
const QString Reload = QStringLiteral("reload");

using Type = QWebEngineCertificateError::Type;

/// What is wrong with a certificate, in plain words, by the engine's error.
struct Problem
{
    Type type;
    const char *words;
};

// Searched in order by problemOf. The words are only marked here and translated at lookup with
// PageTrouble::tr, so the context given to QT_TRANSLATE_NOOP must stay "PageTrouble".
const Problem Problems[] = {
    {Type::CertificateCommonNameInvalid, QT_TRANSLATE_NOOP("PageTrouble", "its certificate is for another name")},
    {Type::CertificateDateInvalid, QT_TRANSLATE_NOOP("PageTrouble", "its certificate is out of date")},
    {Type::CertificateAuthorityInvalid,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is not trusted: no authority that Brawlscope trusts vouches "
                                      "for it (it may be self-signed)")},
    {Type::CertificateContainsErrors, QT_TRANSLATE_NOOP("PageTrouble", "its certificate is damaged")},
    {Type::CertificateInvalid, QT_TRANSLATE_NOOP("PageTrouble", "its certificate is not valid")},
    {Type::CertificateNoRevocationMechanism,
     QT_TRANSLATE_NOOP("PageTrouble", "there is no way to check whether its certificate was withdrawn")},
    {Type::CertificateUnableToCheckRevocation,
     QT_TRANSLATE_NOOP("PageTrouble", "whether its certificate was withdrawn could not be checked")},
    {Type::CertificateRevoked, QT_TRANSLATE_NOOP("PageTrouble", "its certificate was withdrawn by its issuer")},
    {Type::CertificateWeakSignatureAlgorithm,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is signed in a weak way that can be forged")},
    {Type::CertificateWeakKey, QT_TRANSLATE_NOOP("PageTrouble", "its certificate has a weak key that can be broken")},
    {Type::CertificateNonUniqueName,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is for a name that is not unique on the Internet")},
    {Type::CertificateNameConstraintViolation,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate comes from an authority that may not vouch for this name")},
    {Type::CertificateValidityTooLong,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is valid for too long to be trusted")},
    {Type::CertificateTransparencyRequired,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate was not made public as its authority must")},
    {Type::CertificateSymantecLegacy,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate comes from an authority that is no longer trusted")},
    {Type::CertificateKnownInterceptionBlocked,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is one known to be used to spy on connections")},
    {Type::SslPinnedKeyNotInCertificateChain,
     QT_TRANSLATE_NOOP("PageTrouble", "its certificate is not the one this site is known to use")},
    {Type::SslObsoleteVersion, QT_TRANSLATE_NOOP("PageTrouble", "it uses an old, unsafe version of TLS")},
};

QString problemOf(const QWebEngineCertificateError &error)
{
    // The first certificate of the chain is compared with the current UTC time; value(0) gives a
    // null certificate on an empty chain. With no certificate, or dates that fit, the table's
    // general words are used.
    if (error.type() == Type::CertificateDateInvalid) {
        // The engine has one error for both ends of the validity period.
        const QSslCertificate certificate = error.certificateChain().value(0);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (!certificate.isNull() && certificate.expiryDate() < now)
            return PageTrouble::tr("its certificate has expired");
        if (!certificate.isNull() && certificate.effectiveDate() > now)
            return PageTrouble::tr("its certificate is not valid yet");
    }
    for (const Problem &problem : Problems) {
        if (problem.type == error.type())
            return PageTrouble::tr(problem.words);
    }
    // An error newer than this table: the engine's own words.
    return error.description();
}

// Example: host "a.example" with an expired certificate gives "The connection to a.example is not
// safe: its certificate has expired."
StandIn certificateStandIn(const QWebEngineCertificateError &error)
{
    const QString host = error.url().host();
    StandIn page;
    page.address = error.url();
    page.title = PageTrouble::tr("Connection not safe");
    page.summary = PageTrouble::tr("The connection to %1 is not safe: %2.").arg(host, problemOf(error));
    page.actions.append({Back, PageTrouble::tr("Go back")});
    // "Continue" is offered only where the engine allows an exception; "Go back" is always there.
    if (error.isOverridable()) {
        page.advice = PageTrouble::tr("Someone may be posing as the site to read or change what you send and "
                                      "receive. Go back, unless you know why its certificate is wrong (a test "
                                      "server of your own, say).");
        page.actions.append({Continue, PageTrouble::tr("Continue to %1 (unsafe)").arg(host)});
    } else {
        page.advice = PageTrouble::tr("The site does not allow exceptions, so Brawlscope cannot take you there.");
    }
    return page;
}

QString endWords(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    // NormalTerminationStatus leaves the switch for the general words below; only an abnormal end
    // shows its code, so code 3 reads "it failed with code 3."
    switch (status) {
    case QWebEnginePage::CrashedTerminationStatus:
        return PageTrouble::tr("The page stopped: it crashed.");
    case QWebEnginePage::KilledTerminationStatus:
        // The engine reports a renderer that ran out of memory as killed too.
        return PageTrouble::tr("The page stopped: it ran out of memory, or another program killed it.");
    case QWebEnginePage::AbnormalTerminationStatus:
        return PageTrouble::tr("The page stopped: it failed with code %1.").arg(exitCode);
    case QWebEnginePage::NormalTerminationStatus:
        break;
    }
    return PageTrouble::tr("The page stopped: its process ended.");
}

} // namespace

// Parented to the view, so it is destroyed along with it.
PageTrouble::PageTrouble(QWebEngineView *view, StandInPages *standIns, CertificateExceptions *exceptions)
    : QObject(view)
    , m_view(view)
    , m_pages(standIns)
    , m_exceptions(exceptions)
{
    QWebEnginePage *page = view->page();
    connect(page, &QWebEnginePage::navigationRequested, this, &PageTrouble::followNavigation);
    connect(page, &QWebEnginePage::certificateError, this, &PageTrouble::answerCertificateError);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &PageTrouble::pageEnded);
}

QUrl PageTrouble::shownAddress(const QUrl &url) const
{
    const StandIn *standIn = m_pages->find(url);
    return standIn ? standIn->address : url;
}

void PageTrouble::stopPage()
{
    const qint64 pid = m_view->page()->renderProcessPid();
    // Without a renderer of its own (none yet, or the engine run in one
    // process) there is nothing to end but the program itself.
    if (pid <= 0 || pid == QCoreApplication::applicationPid()) {
        qCWarning(lcEngine, "the page has no process of its own to stop");
        return;
    }
    // Set before the kill because pageEnded, raised afterwards, reads it to say the user stopped
    // the page; cleared again on failure so a later crash is not put down to the user.
    m_stopping = true;
    if (::kill(pid_t(pid), SIGKILL) != 0) {
        m_stopping = false;
        qCWarning(lcEngine, "cannot stop the page's process %lld: %s", pid, std::strerror(errno));
    }
}

bool PageTrouble::reloadStoppedPage()
{
    const StandIn *standIn = m_pages->find(m_view->url());
    if (!standIn || !standIn->offers(Reload))
        return false;
    carryOut(m_view->url(), Reload);
    return true;
}

void PageTrouble::loadFinished()
{
    const QUrl url = m_view->url();
    // Untrusted means an https page whose host the user passed; untrustedPageLeft is emitted only
    // when leaving such a page, so moving between ordinary pages emits nothing.
    const bool untrusted = url.scheme() == QLatin1String("https") && m_exceptions->passes(url.host());
    if (untrusted)
        emit untrustedPageShown(url.host());
    else if (m_showsUntrustedPage)
        emit untrustedPageLeft();
    m_showsUntrustedPage = untrusted;

    if (m_stoppedPage.isEmpty() || url != m_stoppedPage)
        return;
    m_stoppedPage.clear();
    emit pageStopped(m_stopReason);
}

void PageTrouble::followNavigation(QWebEngineNavigationRequest &request)
{
    const QString command = StandInPages::commandOf(request.url());
    if (command.isEmpty()) {
        // Only main-frame requests are kept, so answerCertificateError can tell the page itself
        // from its frames and resources.
        if (request.isMainFrame())
            m_mainFrameRequest = request.url();
        return;
    }
    // A command never loads as a page: it is carried out, if clicked on the
    // stand-in on display, or refused.
    request.reject();
    const QUrl standIn = StandInPages::pageOf(request.url());
    const StandIn *page = m_pages->find(standIn);
    if (!request.isMainFrame() || request.navigationType() != QWebEngineNavigationRequest::LinkClickedNavigation
        || m_view->url() != standIn || !page || page->resolved || !page->offers(command)) {
        qCWarning(lcEngine, "refused \"%s\", which was not clicked on the page it belongs to",
                  qUtf8Printable(request.url().toDisplayString()));
        return;
    }
    // Out of the engine's navigation, which the command may start anew.
    QTimer::singleShot(0, this, [this, standIn, command] { carryOut(standIn, command); });
}

void PageTrouble::answerCertificateError(const QWebEngineCertificateError &error)
{
    QWebEngineCertificateError answer = error;
    if (error.isOverridable() && m_exceptions->passes(error.url().host())) {
        answer.acceptCertificate();
        return;
    }
    // An address other than the one the main frame asked for belongs to a part of the page.
    if (error.url() != m_mainFrameRequest) {
        // A frame or resource of the page: the page shows without it.
        qCWarning(lcEngine, "refused %s, whose certificate is bad (%s)", qUtf8Printable(error.url().toDisplayString()),
                  qUtf8Printable(error.description()));
        answer.rejectCertificate();
        return;
    }
    // The stand-in takes the place of the page that was asked for, which
    // never loads. Out of the engine's call: it starts a navigation.
    answer.defer();
    QTimer::singleShot(0, this, [this, standIn = certificateStandIn(error), answer]() mutable {
        show(standIn);
        answer.rejectCertificate();
    });
}

void PageTrouble::pageEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    // std::exchange reads and clears the flag, so only the ending right after stopPage counts as
    // the user's.
    const bool stoppedByUser = std::exchange(m_stopping, false);
    StandIn standIn;
    standIn.address = shownAddress(m_view->url());
    standIn.title = tr("Page stopped");
    standIn.summary = stoppedByUser ? tr("The page stopped: you stopped it because it was not responding.")
                                    : endWords(status, exitCode);
    standIn.advice = tr("Reload it to try again.");
    standIn.actions.append({Reload, tr("Reload")});
    // Out of the engine's call: it starts a navigation.
    QTimer::singleShot(0, this, [this, standIn] {
        // Both are set together; loadFinished compares the loaded address with m_stoppedPage and
        // then emits m_stopReason.
        m_stopReason = standIn.summary;
        m_stoppedPage = show(standIn);
    });
}

void PageTrouble::carryOut(const QUrl &standIn, const QString &command)
{
    StandIn *page = m_pages->find(standIn);
    // The view may have moved on since the click.
    if (!page || m_view->url() != standIn)
        return;
    // Back with no history to go back to opens the program's start page instead.
    if (command == Back) {
        if (m_view->history()->canGoBack())
            m_view->back();
        else
            m_view->setUrl(MakerSite::startPageUrl());
        return;
    }
    if (command == Continue)
        m_exceptions->pass(page->address.host());
    openAddressOf(*page);
}

void PageTrouble::openAddressOf(StandIn &standIn)
{
    standIn.resolved = true;
    // A page that stopped is the entry before its stand-in: going back to
    // it loads it again in place. Otherwise the stand-in, reloaded, leads
    // on to its address and becomes that page's entry, so the history
    // keeps no page that says something no longer true.
    QWebEngineHistory *history = m_view->history();
    if (history->canGoBack() && history->backItem().url() == standIn.address)
        history->back();
    else
        m_view->reload();
}

QUrl PageTrouble::show(const StandIn &standIn)
{
    const QUrl url = m_pages->add(standIn);
    m_view->setUrl(url);
    return url;
}

