#include "engine/enginewebview.h"
#include "enginetest.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

QByteArray page(const char *title)
{
    return htmlPage(title, title);
}

} // namespace

/// The favourites folder on the real engine: "Add to IE Favorites" files the
/// address, "IE Favorites" lists the folder as a page whose links open.
/// Favourites go to a temporary folder; pages come from a loopback server.
class tst_FavouritesPage : public QObject
{
    Q_OBJECT
public:
    explicit tst_FavouritesPage(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyFolderSaysSo();
    void addedFavouriteIsListedAndItsLinkOpens();
    void outsideTextOnThePageStaysText();

private:
    QString address(const char *path) const { return m_pages.url(QLatin1String(path)).toString(); }
    QString folder() const { return m_fixture->shell.favouritesFolder(); }
    /// Chooses "IE Favorites" and waits until the folder's page is shown.
    bool openFavourites();
    /// The value of script on the page shown, or an invalid QVariant.
    QVariant evaluate(const QString &script);

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_FavouritesPage::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/home.html"), page("Home card"));
    m_pages.setPage(QStringLiteral("/card.html"), page("Main card"));
}

void tst_FavouritesPage::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile());
    QVERIFY(showOnHome(*m_fixture, m_view, address("/home.html")));
}

void tst_FavouritesPage::cleanup()
{
    m_fixture.reset();
    m_view = nullptr;
    QVERIFY2(m_proxy->requestedUrls().isEmpty(), qPrintable(m_proxy->requestedUrls().join(QLatin1Char(' '))));
}

bool tst_FavouritesPage::openFavourites()
{
    QAction *item = m_fixture->window->menus().action(QStringLiteral("mnuiefavorites"));
    const bool loaded = loadBy(m_view, [item] { item->trigger(); });
    return loaded && QTest::qWaitFor([this] { return m_view->locationName() == QLatin1String("Favorites"); }, 5000);
}

QVariant tst_FavouritesPage::evaluate(const QString &script)
{
    return evaluateOn(m_view, script);
}

void tst_FavouritesPage::emptyFolderSaysSo()
{
    QVERIFY(openFavourites());
    QVERIFY(evaluate(QStringLiteral("document.body.innerText")).toString().contains(
        QStringLiteral("There are no favorites in this folder yet.")));
    QCOMPARE(evaluate(QStringLiteral("document.links.length")).toInt(), 0);
    // The page's own address, not the whole page as a data: address.
    QCOMPARE(m_fixture->window->controls().Combo1->currentText(), QStringLiteral("brawlscope://favorites/"));
    QVERIFY(m_fixture->dialogs.asked.isEmpty());
}

void tst_FavouritesPage::addedFavouriteIsListedAndItsLinkOpens()
{
    const QString card = address("/card.html");
    QVERIFY(loadBy(m_view, [this, &card] { m_view->navigate(card); }));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Main card"));
    QCOMPARE(m_fixture->window->controls().Combo1->currentText(), card);
    m_fixture->dialogs.favouriteAnswers.enqueue(QStringLiteral("Main card"));
    m_fixture->window->menus().action(QStringLiteral("mnuaddtoiefavorites"))->trigger();
    QCOMPARE(m_fixture->dialogs.asked, QStringList{"addFavourite Main card|" + card});
    QVERIFY(QFile::exists(QDir(folder()).filePath(QStringLiteral("Main card.url"))));

    QVERIFY(openFavourites());
    QCOMPARE(evaluate(QStringLiteral("[...document.links].map(a => a.textContent + '|' + a.href).join('\\n')")).toString(),
             QStringLiteral("Main card|") + card);

    // Click the middle of the link as a user does: the engine follows a
    // link only when the button is held for a moment (an instant click
    // reaches the page's handlers but opens nothing), and the renderer may
    // drop input until its first frame is shown, so click again while
    // nothing has happened.
    const QVariantList centre = evaluate(QStringLiteral("(() => { const r = document.links[0].getBoundingClientRect();"
                                                        " return [r.left + r.width / 2, r.top + r.height / 2]; })()"))
                                    .toList();
    QCOMPARE(centre.size(), 2);
    const QPoint target(qRound(centre.at(0).toDouble()), qRound(centre.at(1).toDouble()));
    QWidget *surface = m_view->engineView()->focusProxy();
    QVERIFY(surface);
    bool followed = false;
    for (int attempt = 0; attempt < 10 && !followed; ++attempt) {
        QTest::mousePress(surface, Qt::LeftButton, {}, target);
        QTest::qWait(50);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, target);
        followed = QTest::qWaitFor([this, &card] { return m_view->locationURL() == card; }, 500);
    }
    QVERIFY(followed);
    QTRY_COMPARE_WITH_TIMEOUT(m_view->locationName(), QStringLiteral("Main card"), 10000);
}

void tst_FavouritesPage::outsideTextOnThePageStaysText()
{
    // Shortcuts another program left in the folder: markup in a name and an
    // address that would run script.
    const QString markup = QStringLiteral("<img src=x onerror=\"document.title='pwned'\"> & <b>co");
    const QByteArray script = "javascript:document.title='pwned'";
    const struct
    {
        QString name;
        QByteArray address;
    } files[] = {{markup, address("/card.html").toUtf8()}, {QStringLiteral("Run me"), script}};
    QVERIFY(QDir().mkpath(folder()));
    for (const auto &file : files) {
        QFile shortcut(QDir(folder()).filePath(file.name + QStringLiteral(".url")));
        QVERIFY2(shortcut.open(QIODevice::WriteOnly), qPrintable(shortcut.errorString()));
        shortcut.write("[InternetShortcut]\nURL=" + file.address + '\n');
    }

    QVERIFY(openFavourites());
    QCOMPARE(evaluate(QStringLiteral("document.querySelectorAll('img, b, script').length")).toInt(), 0);
    QCOMPARE(evaluate(QStringLiteral("[...document.links].map(a => a.textContent).join('\\n')")).toString(), markup);
    QVERIFY(evaluate(QStringLiteral("document.body.innerText")).toString().contains(QString::fromUtf8(script)));
    QTest::qWait(300);
    QCOMPARE(m_view->locationName(), QStringLiteral("Favorites"));
}

int main(int argc, char *argv[])
{
    return runEngineTest<tst_FavouritesPage>(argc, argv);
}

#include "tst_favouritespage.moc"
