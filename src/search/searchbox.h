#pragma once

#include <QObject>

class DefaultButton;
class QPushButton;
class SearchLineEdit;
class SettingsStore;
class WebView;

/// The search row: the search box Text1 and its button Command1 send the
/// box's text to the stored engine. While the search box has the focus,
/// Command1 holds the window's default-button role and Enter searches.
/// Text1 reports its keys and focus (SearchLineEdit); this acts on them.
class SearchBox : public QObject
{
    Q_OBJECT
public:
    /// Serves Text1 and Command1, which takes the window's default-button
    /// role from defaultButton while the box is in use.
    SearchBox(SearchLineEdit *Text1, QPushButton *Command1, DefaultButton *defaultButton, WebView *view,
              SettingsStore *store, QObject *parent);

    /// Gives the search button its start tooltip: the stored home page.
    void restoreTooltip();

    /// Searches the stored engine for the box's text, exactly as it stands.
    void Command1_Click();
    /// The search box took the focus: Command1 becomes the default button.
    void Text1_GotFocus();
    /// A key was pressed in the search box: Command1 becomes the default button.
    void Text1_KeyPress();

private:
    SearchLineEdit *m_text;
    QPushButton *m_search;
    DefaultButton *m_defaultButton;
    WebView *m_view;
    SettingsStore *m_store;
};
