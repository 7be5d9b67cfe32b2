#include "browser/permissionanswers.h"

std::optional<bool> PermissionAnswers::answer(const QString &host, WebView::Feature feature) const
{
    const auto known = m_answers.constFind({host, feature});
    if (known == m_answers.cend())
        return std::nullopt;
    return *known;
}

void PermissionAnswers::remember(const QString &host, WebView::Feature feature, bool granted)
{
    m_answers.insert({host, feature}, granted);
    emit answered(host, feature, granted);
}
