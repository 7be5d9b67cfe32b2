/*
 * Builds the About dialog at a fixed design layout, with positions given in twips and turned into
 * pixels by Twips, showing white text on black. The constructor creates the plain labels and the
 * LinkLabel links. Each link's activated signal runs a _Click handler, which either emits
 * navigateRequested with an address under makerSite() or gives a mailto address to the
 * ShellServices. Form_Load runs after construction to fill in the title and version. Enter and
 * Escape both press OK, which closes the dialog and, through WA_DeleteOnClose, deletes it.
 */
#include "about/frmabout.h"

#include "about/linklabel.h"
#include "geometry/centredwindow.h"
#include "geometry/twips.h"
#include "ports/shellservices.h"
#include "version/version.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// Design client size in twips, which Twips::toPixels converts into the dialog's fixed pixel size.
constexpr int ClientWidth = 6720;
constexpr int ClientHeight = 4290;

// The SansSerif style hint lets Qt fall back to a sans face when the named family is not
// installed.
QFont designFont(const char *family, double points, bool bold = false, bool italic = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Changes only this widget's text colour; the rest of its palette stays as inherited from the
// dialog.
void paintText(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

QString frmAbout::makerSite()
{
    return QStringLiteral("http://www.velmora.example");
}

QString frmAbout::supportAddress()
{
    return QStringLiteral("support@velmora.example");
}

frmAbout::frmAbout(ShellServices *shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_shell(shell)
    , m_centring(new CentredWindow(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Brawlscope"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brawlscope.svg")));
    // Closing deletes the dialog, so an AboutWindow that holds it in a QPointer sees it vanish and
    // builds a new one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    setFont(designFont("MS Sans Serif", 8.25));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    // Child widgets inherit this palette, so every label shows white on black unless recoloured,
    // as the two address links are.
    setPalette(black);
    setAutoFillBackground(true);

    const auto label = [this](const QString &text, const char *name, QRect twipsRect) {
        auto *shown = new QLabel(text, this);
        shown->setObjectName(QLatin1String(name));
        shown->setGeometry(twipsRect);
        shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        shown->setWordWrap(true);
        return shown;
    };
    label(tr("Brawlscope"), "Label3", Twips::rect(1200, 120, 4215, 615))
        ->setFont(designFont("Arial", 20.25, true, true));
    m_title = label(QString(), "lblTitle", Twips::rect(600, 1080, 3885, 480));
    m_version = label(QString(), "lblVersion", Twips::rect(600, 1560, 3885, 225));

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    // The rule's height is a fixed one pixel, not twips, so it stays a hairline whatever Twips
    // returns.
    rule->setGeometry(0, Twips::toPixels(2040), Twips::toPixels(6510), 1);
    QPalette grey = rule->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    rule->setPalette(grey);
    rule->setAutoFillBackground(true);

    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(Twips::rect(2760, 2280, 1380, 345));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    LinkLabel *picture = link(QString(), "imgsei", Twips::rect(240, 360, 480, 480), &frmAbout::imgsei_Click);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/brawlscope.svg")).pixmap(32, 32));
    picture->setAccessibleName(tr("Velmora"));
    picture->setAccessibleDescription(tr("Opens the maker's site"));
    LinkLabel *support = link(tr("All trademarks, websites, and logos are copyrighted by their respective owners"),
                              "Label2", Twips::rect(120, 2760, 6495, 495), &frmAbout::Label2_Click);
    support->setAccessibleDescription(tr("Writes to %1").arg(supportAddress()));
    // The shown text is the same address that Label4_Click navigates to; keep the two built the
    // same way.
    LinkLabel *product = link(makerSite() + QStringLiteral("/brawlscope/"), "Label4",
                              Twips::rect(1440, 3120, 4335, 255), &frmAbout::Label4_Click);
    product->setToolTip(tr("Brawlscope Home"));
    link(tr("A themed web browser soley for the Mixed Martial Arts fan!"), "Label1",
         Twips::rect(120, 3600, 6495, 375), &frmAbout::Label1_Click);
    LinkLabel *site = link(makerSite() + u'/', "Label6", Twips::rect(2280, 3960, 4335, 255), &frmAbout::Label6_Click);
    site->setToolTip(tr("Velmora"));
    for (LinkLabel *address : {product, site}) {
        address->setFont(designFont("MS Sans Serif", 8.25, true));
        paintText(address, Qt::yellow);
    }

    // The OK button first, then the links in the order they are read.
    setTabOrder(m_ok, picture);
    setTabOrder(picture, support);
    setTabOrder(support, product);
    // Label1's pointer is not kept, so it is found by the object name that link() gave it;
    // renaming it there breaks this lookup.
    setTabOrder(product, findChild<LinkLabel *>(QStringLiteral("Label1")));
    setTabOrder(findChild<LinkLabel *>(QStringLiteral("Label1")), site);
    m_ok->setFocus();
}

LinkLabel *frmAbout::link(const QString &text, const char *name, QRect twipsRect, void (frmAbout::*onClick)())
{
    auto *label = new LinkLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twipsRect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    connect(label, &LinkLabel::activated, this, onClick);
    return label;
}

// Its owner calls this after construction and before show().
void frmAbout::Form_Load()
{
    m_version->setText(tr("Version %1").arg(QLatin1String(Version::Text)));
    m_centring->centre();
    m_title->setText(tr("Brawlscope"));
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::imgsei_Click()
{
    emit navigateRequested(makerSite());
}

void frmAbout::Label1_Click()
{
    emit navigateRequested(makerSite());
}

// Unlike the other links, this one leaves the web view alone and hands a mailto address to the
// shell.
void frmAbout::Label2_Click()
{
    m_shell->openUrl(QUrl(QStringLiteral("mailto:") + supportAddress()));
}

void frmAbout::Label4_Click()
{
    emit navigateRequested(makerSite() + QStringLiteral("/brawlscope/"));
}

void frmAbout::Label6_Click()
{
    emit navigateRequested(makerSite() + u'/');
}

// A focused LinkLabel handles Enter itself and leaves the event accepted, so Enter on a link
// follows the link instead of closing the dialog.
void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is both the default and the cancel button: Enter and Escape close.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() emits clicked, which runs cmdOK_Click and closes the dialog.
        m_ok->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
