#include "browser/popupwindow.h"

#include "browser/pagebar.h"
#include "browser/pagepermissions.h"
#include "browser/permissionanswers.h"
#include "ports/webview.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QVBoxLayout>

PopupWindow::PopupWindow(WebView *view, PermissionAnswers *permissionAnswers, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(view)
    , m_address(new QLineEdit(this))
    , m_ownPermissionAnswers(permissionAnswers ? nullptr : std::make_unique<PermissionAnswers>())
{
    setObjectName(QStringLiteral("PopupWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brawlscope.svg")));
    // The address cannot be changed, but it can be read out, selected and
    // copied, and a long one scrolls.
    m_address->setObjectName(QStringLiteral("popupAddress"));
    m_address->setReadOnly(true);
    m_address->setAccessibleName(tr("Address"));
    m_view->setParent(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_address);
    layout->addWidget(m_view, 1);
    m_pageBar = new PageBar(m_view);
    new PagePermissions(m_view, m_pageBar, permissionAnswers ? permissionAnswers : m_ownPermissionAnswers.get(),
                        this);
    // The page takes the keys first (a sign-in form), the address line after it.
    setFocusProxy(m_view);
    setTabOrder(m_view, m_address);

    connect(m_view, &WebView::navigateComplete2, m_address, [this](const QString &url) {
        m_address->setText(url);
        m_address->setCursorPosition(0);
        writeCaption();
    });
    connect(m_view, &WebView::titleChange, this, &PopupWindow::writeCaption);
    connect(m_view, &WebView::closeRequested, this, &QWidget::close);
    auto *closeKey = new QAction(tr("Close window"), this);
    closeKey->setShortcut(Qt::CTRL | Qt::Key_W);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);
    writeCaption();
}

PopupWindow::~PopupWindow() = default;

void PopupWindow::writeCaption()
{
    // A page with no title yet is named by its address. "[*]" in a title
    // would otherwise be taken as Qt's modified marker.
    QString caption = m_view->locationName();
    if (caption.isEmpty())
        caption = m_view->locationURL();
    setWindowTitle(caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}
