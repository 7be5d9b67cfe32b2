#pragma once

#include "browser/pageedgebar.h"

class QLabel;
class QLineEdit;

/// The find bar along the bottom of the page: the text to find, the
/// "n of m" count, Previous, Next and Close. Typing finds as the text
/// changes; Enter and Shift+Enter go to the next and previous match; Escape
/// closes the bar and clears the highlights. The page's context menu opens
/// it too.
class FindBar : public PageEdgeBar
{
    Q_OBJECT
public:
    /// A closed bar along the bottom edge of view.
    explicit FindBar(WebView *view);

    /// Shows the bar with its text selected and the focus in it; a bar
    /// that was closed finds its text again.
    void open();
    /// Hides the bar, clears the highlights and gives the page the focus.
    void closeBar();
    /// Goes to the next match; opens the bar first when it is closed.
    void findNext();
    /// Goes to the previous match; opens the bar first when it is closed.
    void findPrevious();

    QLineEdit *field() const { return m_field; }
    QLabel *count() const { return m_count; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void find(bool backward);
    void showResult(int active, int total);

    QLineEdit *m_field;
    QLabel *m_count;
};
