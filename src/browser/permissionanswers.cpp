/*
 * Keeps each answer in a hash keyed by the origin's text and the feature. remember overwrites any
 * earlier answer, then emits answered for every listening window.
 */
#include "browser/permissionanswers.h"

std::optional<bool> PermissionAnswers::answer(const SiteOrigin &origin, WebView::Feature feature) const
{
    const auto known = m_answers.constFind({origin.toString(), feature});
    if (known == m_answers.cend())
        return std::nullopt;
    return *known;
}

void PermissionAnswers::remember(const SiteOrigin &origin, WebView::Feature feature, bool granted)
{
    m_answers.insert({origin.toString(), feature}, granted);
    emit answered(origin, feature, granted);
}
