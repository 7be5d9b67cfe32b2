#pragma once

#include <QList>
#include <QString>
#include <QUrl>

/// A page of the program's own shown in place of a page that cannot be
/// shown: its site's certificate is bad, or its process ended. It stands in
/// for the address the user asked for; its buttons are links to commands
/// that the view carries out.
struct StandIn
{
    struct Action
    {
        QString command; ///< What the view does; also the link's id on the page.
        QString label;
    };

    QUrl address; ///< The page it stands in for.
    QString title;
    QString summary; ///< What went wrong, in plain words.
    QString advice;
    QList<Action> actions;
    /// Once the trouble is over (the user chose to continue, or to reload),
    /// the stand-in leads on to its address when it is opened again.
    bool resolved = false;

    bool offers(const QString &command) const;
};

/// The stand-in pages of one profile (WebProfile keeps them), kept for the
/// run, and their addresses:
/// brawlscope://www.velmora.example/stand-in?page=ID, with "&do=COMMAND"
/// for the links of its buttons. IDs are random, so no web page can guess
/// the address of a stand-in, let alone of its commands.
class StandInPages
{
public:
    /// Keeps page and returns its address.
    QUrl add(const StandIn &page);
    /// The stand-in that url shows (with or without a command); null for
    /// any other address.
    StandIn *find(const QUrl &url);

    /// The address of page's command link.
    static QUrl commandUrl(const QUrl &page, const QString &command);
    /// The command that url asks of its stand-in; empty for a stand-in's own
    /// address and any other address.
    static QString commandOf(const QUrl &url);
    /// url without its command: the stand-in page it belongs to.
    static QUrl pageOf(const QUrl &url);

private:
    QList<std::pair<QString, StandIn>> m_pages; ///< Oldest first.
};
