/*
 * Checks the File menu's Open, Save, Print and Print Preview against a fixture whose file dialog
 * returns queued paths and whose view records calls as strings. Open asks the dialog once with a
 * fixed filter and navigates the view to the chosen path. Save, Print and Print Preview pass a
 * command number to the view's execWB and ask no dialog of their own. Open, Print and Print
 * Preview also move the focus to the view.
 */
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Compared character for character with the question recorded after its "open " prefix.
const QString ExpectedFilter = QStringLiteral(
    "All Internet Files (*.hmt,*.html,*.asp,*.shtml,*.js,*.dhtml) | *.htm;*.html;*.asp;*.shtml;*.js;*.dhtml");

} // namespace

/// Open, Save, Print and Print Preview of the File menu on fake ports.
class tst_DocumentCommands : public QObject
{
    Q_OBJECT

private slots:
    void openAsksWithTheFilterAndShowsTheChosenPathUnchanged_data();
    void openAsksWithTheFilterAndShowsTheChosenPathUnchanged();
    void cancelledOpenLeavesThePage();
    void saveAndPrintRunTheViewsOwnCommand_data();
    void saveAndPrintRunTheViewsOwnCommand();
    void openPrintAndPreviewGiveTheViewTheFocus_data();
    void openPrintAndPreviewGiveTheViewTheFocus();
};

void tst_DocumentCommands::openAsksWithTheFilterAndShowsTheChosenPathUnchanged_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/home/fan/cards/ufc300.html";
    // Blanks, '#', '%' and non-ASCII reach the view as the dialog gave them.
    QTest::newRow("awkward characters") << "/home/fan/My Cards/#1 100% Überkampf.shtml";
}

void tst_DocumentCommands::openAsksWithTheFilterAndShowsTheChosenPathUnchanged()
{
    QFETCH(QString, path);
    HandlerFixture fixture;
    // The fake dialog returns the queued path; with nothing queued it answers as Cancel, which the
    // next test relies on.
    fixture.dialogs.fileAnswers.enqueue(path);
    fixture.choose(QStringLiteral("mnuopen"));
    QCOMPARE(fixture.dialogs.asked, QStringList{QStringLiteral("open ") + ExpectedFilter});
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + path});
}

void tst_DocumentCommands::cancelledOpenLeavesThePage()
{
    HandlerFixture fixture;
    // Cancel still counts as one question asked, but the view must receive no navigate call.
    fixture.choose(QStringLiteral("mnuopen")); // no answer queued: Cancel
    QCOMPARE(fixture.dialogs.asked.size(), 1);
    QCOMPARE(fixture.view->calls, QStringList());
}

void tst_DocumentCommands::saveAndPrintRunTheViewsOwnCommand_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");
    // The numbers go to the view unchanged, and the test only checks which one each item sends.
    QTest::newRow("Save") << "mnusave" << "execWB 4 0";
    QTest::newRow("Print") << "mnuprint" << "execWB 6 0";
    QTest::newRow("Print Preview") << "mnuprintpreview" << "execWB 7 0";
}

void tst_DocumentCommands::saveAndPrintRunTheViewsOwnCommand()
{
    QFETCH(QString, item);
    QFETCH(QString, call);
    HandlerFixture fixture;
    fixture.choose(item);
    QCOMPARE(fixture.view->calls, QStringList{call});
    // The view's command asks its own questions; the menu asks none.
    QCOMPARE(fixture.dialogs.asked, QStringList());
}

void tst_DocumentCommands::openPrintAndPreviewGiveTheViewTheFocus_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Open") << "mnuopen";
    QTest::newRow("Print") << "mnuprint";
    QTest::newRow("Print Preview") << "mnuprintpreview";
}

void tst_DocumentCommands::openPrintAndPreviewGiveTheViewTheFocus()
{
    QFETCH(QString, item);
    HandlerFixture fixture;
    fixture.controls().Text1->setFocus();
    // Putting the focus on the search box first makes the later move to the view observable. QTRY
    // waits because focus changes arrive through events.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fixture.controls().Text1));
    fixture.choose(item);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fixture.view));
}

QTEST_MAIN(tst_DocumentCommands)
#include "tst_documentcommands.moc"
