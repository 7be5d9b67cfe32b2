#include "search/searchbox.h"

#include "search/defaultbutton.h"
#include "ports/settingsstore.h"
#include "ports/webview.h"
#include "search/enginecatalogue.h"
#include "search/searchlineedit.h"
#include "search/searchlog.h"
#include "settings/settingskeys.h"

#include <QPushButton>

namespace SK = SettingsKeys;

SearchBox::SearchBox(SearchLineEdit *Text1, QPushButton *Command1, DefaultButton *defaultButton, WebView *view,
                     SettingsStore *store, QObject *parent)
    : QObject(parent)
    , m_text(Text1)
    , m_search(Command1)
    , m_defaultButton(defaultButton)
    , m_view(view)
    , m_store(store)
{
    connect(m_search, &QPushButton::clicked, this, &SearchBox::Command1_Click);
    connect(m_text, &SearchLineEdit::focusEntered, this, &SearchBox::Text1_GotFocus);
    connect(m_text, &SearchLineEdit::keyPressed, this, &SearchBox::Text1_KeyPress);
    // Qt sends Enter to a default button only inside dialogs, so the window
    // routes it: the key press made Search the default button.
    connect(m_text, &SearchLineEdit::enterPressed, m_search, &QPushButton::click);
}

void SearchBox::restoreTooltip()
{
    m_search->setToolTip(m_store->getSetting(SK::Home, SK::Address, QString()));
}

void SearchBox::Command1_Click()
{
    const QString key = m_store->getSetting(SK::Home, SK::Engine, SK::DefaultEngine);
    const EngineEntry *engine = FindEngine(key);
    if (!engine) {
        // Only a hand-edited settings file names an engine the program lacks.
        qCWarning(lcSearch, "no search engine called \"%s\": nothing was searched", qUtf8Printable(key));
        return;
    }
    m_view->navigate(BuildSearchUrl(*engine, m_text->text()));
}

void SearchBox::Text1_GotFocus()
{
    m_defaultButton->give(m_search);
}

void SearchBox::Text1_KeyPress()
{
    m_defaultButton->give(m_search);
}
