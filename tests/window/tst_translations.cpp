// The texts the user sees reach a translator under the context and source
// text that lupdate put into the template, so a translation of the template
// changes them. A text missing from the template, or looked up under another
// context than the one it was marked in, would stay English for good.
#include "about/frmabout.h"
#include "browser/browsercontrols.h"
#include "fakeshell.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

/// Translates every message of the template to "[" + source + "]" and
/// nothing else.
class TemplateTranslator final : public QTranslator
{
public:
    bool load(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m_messages.insert(context + u'\n' + xml.readElementText());
        }
        return !xml.hasError() && !m_messages.isEmpty();
    }

    bool isEmpty() const override { return m_messages.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (!m_messages.contains(QString::fromUtf8(context) + u'\n' + source))
            return {};
        return u'[' + source + u']';
    }

private:
    QSet<QString> m_messages;
};

bool isTranslated(const QString &text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

/// Every text of the menu, captions and tooltips, that is a word.
void collectMenuTexts(const QList<QAction *> &actions, QStringList *texts)
{
    static const QRegularExpression slotNumber(QStringLiteral("^1?&\\d$"));
    for (QAction *action : actions) {
        if (!action->isSeparator() && !slotNumber.match(action->text()).hasMatch())
            texts->append(action->objectName() + u'=' + action->text());
        if (action->menu())
            collectMenuTexts(action->menu()->actions(), texts);
    }
}

/// The texts widget shows or has read out: its label, button or tab texts,
/// tooltip, accessible name and description.
QStringList shownTexts(const QWidget *widget)
{
    QStringList texts{widget->accessibleName(), widget->accessibleDescription(), widget->toolTip()};
    if (auto *label = qobject_cast<const QLabel *>(widget))
        texts.append(label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts.append(button->text().trimmed()); // the back button's caption is one blank
    if (auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
    }
    texts.removeAll(QString());
    for (QString &text : texts)
        text.prepend(widget->objectName() + u'=');
    return texts;
}

/// The texts of parent's own controls; what Qt's widgets add inside them
/// (scroll buttons and the like) is Qt's to translate.
QStringList controlTexts(const QWidget *parent)
{
    QStringList texts;
    for (const QWidget *control : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        texts += shownTexts(control);
    return texts;
}

QStringList untranslated(const QStringList &texts)
{
    QStringList left;
    for (const QString &text : texts) {
        if (!isTranslated(text.section(u'=', 1)))
            left.append(text);
    }
    return left;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowShowsTemplateTextsOnly();
    void aboutWindowShowsTemplateTextsOnly();
    void handlersAskWithTemplateTexts_data();
    void handlersAskWithTemplateTexts();

private:
    TemplateTranslator m_translator;
};

void tst_Translations::initTestCase()
{
    QVERIFY2(m_translator.load(QStringLiteral(BRAWLSCOPE_TRANSLATION_TEMPLATE)), BRAWLSCOPE_TRANSLATION_TEMPLATE);
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void tst_Translations::windowShowsTemplateTextsOnly()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    QStringList texts;
    collectMenuTexts(fixture.window->menuBar()->actions(), &texts);
    // The address box shows the address, the panels the page's status and
    // the time: none of those is the program's text.
    texts += controlTexts(fixture.window->centralWidget());
    for (QAction *button : c.Toolbar1->actions()) {
        if (!button->isSeparator())
            texts += shownTexts(c.Toolbar1->widgetForAction(button));
    }
    for (QLabel *panel : c.panels)
        texts.append(panel->objectName() + u'=' + panel->accessibleDescription());
    texts.append(QStringLiteral("Text1=") + c.Text1->text());
    texts.append(QStringLiteral("caption=") + fixture.window->windowTitle());

    const QStringList left = untranslated(texts);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("not in the template (make translations?): ") + left.join(u'\n')));
}

void tst_Translations::aboutWindowShowsTemplateTextsOnly()
{
    FakeShell shell;
    frmAbout about(&shell);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.Form_Load();
    QStringList texts = controlTexts(&about);
    texts.append(QStringLiteral("caption=") + about.windowTitle());
    // Two links show the maker's addresses themselves.
    texts.removeIf([](const QString &text) { return text.contains(QLatin1String("=http://")); });

    const QStringList left = untranslated(texts);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("not in the template (make translations?): ") + left.join(u'\n')));
}

void tst_Translations::handlersAskWithTemplateTexts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a favourite slot's prompt, from its table")
        << "mnu3" << "input [Enter the URL of your 3rdd favorite website]|[Enter the URL of your 3rd favorite website ]|";
    QTest::newRow("an engine's caption, from the catalogue") << "mnuyahoo" << "label [Search Yahoo:]";
    QTest::newRow("a message and its caption")
        << "mnuf3" << "message [Brawlscope]|[There is no page on display yet, so nothing was added to favorite button 3.]";
    // Only the description: the patterns after the bar are what files match.
    QTest::newRow("the open filter's description")
        << "mnuopen" << "open [All Internet Files (*.hmt,*.html,*.asp,*.shtml,*.js,*.dhtml)] | *.htm;*.html;*.asp;*.shtml;*.js;*.dhtml";
}

void tst_Translations::handlersAskWithTemplateTexts()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);

    HandlerFixture fixture;
    fixture.controls().Combo1->setEditText(QString());
    fixture.choose(item);
    const QStringList observed = fixture.dialogs.asked + QStringList{QStringLiteral("label ") + fixture.controls().Label1->text()};
    QVERIFY2(observed.contains(expected), qPrintable(observed.join(u'\n')));
}

QTEST_MAIN(tst_Translations)

#include "tst_translations.moc"
