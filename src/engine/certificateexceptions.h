#pragma once

#include <QSet>
#include <QString>

/// The hosts whose certificate errors the user chose to pass, for the run
/// of one profile: every view of the profile honours the choice, and
/// nothing of it is written anywhere.
class CertificateExceptions
{
public:
    /// Whether the user chose to pass host's certificate errors.
    bool passes(const QString &host) const { return m_hosts.contains(host); }
    /// Passes host's certificate errors from now on.
    void pass(const QString &host) { m_hosts.insert(host); }

private:
    QSet<QString> m_hosts;
};
