/*
 * Builds the frameless black splash window, with its caption between two glove images laid out in
 * twips, and runs the start-up sequence in Form_Load: centre on the primary screen, show, run
 * StartupDelay passes of m_eventPass, call the caller's callback unless stopStartUp has set
 * m_stopped, then close. Each pass handles pending events, so a key press or a stop takes effect
 * during the wait.
 */
#include "launch/frmsplash.h"

#include "geometry/twips.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

// Puts one glove at the given left edge; both gloves share top and size, and the parent owns the
// label, so callers drop the returned pointer.
QLabel *gloveAt(QWidget *parent, const char *name, int left)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QLatin1String(name));
    image->setAccessibleName(frmSplash::tr("Fighting glove"));
    image->setGeometry(Twips::rect(left, 120, 480, 480));
    image->setPixmap(QIcon(QStringLiteral(":/icons/brawlscope.svg")).pixmap(32, 32));
    return image;
}

/// The splash is a window of its own to a screen reader, not a part of one.
QAccessibleInterface *accessibleSplash(const QString &className, QObject *object)
{
    if (className == QLatin1String("frmSplash") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_eventPass([] { QCoreApplication::processEvents(); })
{
    // Installs the factory once per process, on the first splash built; later splashes find the
    // static already set.
    static const bool announcedAsWindow = [] {
        QAccessible::installFactory(accessibleSplash);
        return true;
    }();
    Q_UNUSED(announcedAsWindow)
    setObjectName(QStringLiteral("frmSplash"));
    setAccessibleName(tr("Brawlscope"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brawlscope.svg")));
    // close() then only hides the splash, so Form_Load can still run and close it after a key has
    // closed it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(Twips::toPixels(4770), Twips::toPixels(675));
    setFocusPolicy(Qt::StrongFocus);

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setAutoFillBackground(true);

    gloveAt(this, "Image2", 240);
    gloveAt(this, "Image1", 3960);
    auto *label = new QLabel(tr("Brawlscope"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(Twips::rect(1200, 120, 2535, 495));
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(18);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmSplash::Form_Load(const std::function<void()> &showMainWindow)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    activateWindow();
    for (int pass = 1; pass <= StartupDelay && !m_stopped; ++pass)
        m_eventPass();
    // A key that closed the splash does not set m_stopped, so the main windows still come.
    if (!m_stopped)
        showMainWindow();
    close();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Only keys that type a character close the splash; arrows, function
    // keys and modifiers alone do not.
    if (!event->text().isEmpty())
        Form_KeyPress();
    else
        QWidget::keyPressEvent(event);
}

void frmSplash::Form_KeyPress()
{
    close();
}
