#include "browser/addressbox.h"

#include "browser/addressboxedit.h"
#include "browser/addresscombo.h"
#include "browser/browserlog.h"
#include "ports/dialogs.h"
#include "ports/settingsstore.h"
#include "ports/webview.h"
#include "search/defaultbutton.h"
#include "settings/settingskeys.h"

#include <QPushButton>

namespace SK = SettingsKeys;

namespace {

constexpr int EnterCode = 13;

} // namespace

QString AddressBox::hiddenPhrase()
{
    return QStringLiteral("Tsxqvpl ck nfi zfsi");
}

AddressBox::AddressBox(AddressCombo *Combo1, QPushButton *Command2, DefaultButton *defaultButton,
                       AddressBoxEdit *addressEdit, WebView *view, SettingsStore *store, Dialogs *dialogs,
                       QObject *parent)
    : QObject(parent)
    , m_combo(Combo1)
    , m_surf(Command2)
    , m_defaultButton(defaultButton)
    , m_addressEdit(addressEdit)
    , m_view(view)
    , m_store(store)
    , m_dialogs(dialogs)
{
    // Inline completion would add text the user never typed; the address
    // is passed on exactly as typed.
    m_combo->setCompleter(nullptr);
    connect(m_combo, &AddressCombo::picked, this, &AddressBox::Combo1_Click);
    connect(m_combo, &AddressCombo::focusEntered, this, &AddressBox::Combo1_GotFocus);
    connect(m_combo, &AddressCombo::focusLeft, m_addressEdit, &AddressBoxEdit::focusLeft);
    connect(m_combo, &AddressCombo::enterPressed, this, &AddressBox::routeEnter);
    connect(m_combo, &AddressCombo::escapePressed, this,
            [this] { m_addressEdit->restorePageAddress(m_view->locationURL()); });
    connect(m_combo, &AddressCombo::characterTyped, this, &AddressBox::Combo1_KeyPress);
    connect(m_combo, &AddressCombo::dropped, this, &AddressBox::surfDropped);
    connect(m_surf, &QPushButton::clicked, this, &AddressBox::Command2_Click);
}

void AddressBox::restoreHistory()
{
    m_combo->addItem(m_store->getSetting(SK::MostRecentUrl, SK::LastAddress, QString()));
    // The first entry of an empty combo box becomes its text; the remembered
    // address belongs in the list only.
    m_combo->setCurrentIndex(-1);
}

void AddressBox::Combo1_Click()
{
    m_defaultButton->give(m_surf);
    const QString text = m_combo->currentText();
    if (text == hiddenPhrase()) {
        m_dialogs->messageBox(tr("hell yeah"), tr("Brawlscope"));
        return;
    }
    // Surfing hands the box back to the page's events.
    m_addressEdit->endEdit();
    if (!m_view->navigate(text)) {
        qCWarning(lcBrowser, "the view refused \"%s\": it is not remembered", qUtf8Printable(text));
        return;
    }
    m_combo->addItem(text);
    m_store->saveSetting(SK::MostRecentUrl, SK::LastAddress, text);
    m_store->saveSetting(SK::ComboCount, SK::Count, QStringLiteral("0"));
}

void AddressBox::Command2_Click()
{
    Combo1_Click();
}

void AddressBox::Combo1_GotFocus()
{
    m_defaultButton->give(m_surf);
}

void AddressBox::Combo1_KeyPress(int keyAscii)
{
    // A key typed here takes the role from Search, should it hold it.
    if (m_defaultButton->holder() != m_surf)
        m_defaultButton->give(nullptr);
    if (keyAscii == EnterCode) {
        m_addressEdit->endEdit();
        m_view->navigate(m_combo->currentText());
    }
}

void AddressBox::surfDropped(const QString &text)
{
    // As the peers do, a drop replaces the box's text, whatever it held,
    // and surfs there as Enter in the box would: with Surf, which the box
    // in use holds, and so with history.
    m_combo->setEditText(text);
    Combo1_Click();
}

void AddressBox::routeEnter()
{
    // Qt sends Enter to a default button only inside dialogs, so the window
    // routes it: to the button holding the role, else to the box itself.
    if (QPushButton *button = m_defaultButton->holder())
        button->click();
    else
        Combo1_KeyPress(EnterCode);
}
