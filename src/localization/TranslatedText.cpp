#include "localization/TranslatedText.h"

#include "localization/LanguageManager.h"

namespace fs {

void TranslatedText::UpdateText() {
    Refresh();
}

bool TranslatedText::Refresh() {
    UIText* label = text.get();
    if (!label || !LanguageManager::Instance()) return false;
    if (!useTextFont) label->font = LanguageManager::GetFont();
    const auto value = LanguageManager::Shown(key);
    if (!value) return false;
    label->text = ApplyFormatting(format, *value);
    return true;
}

void TranslatedText::OnEnable() {
    if (!skipEnable) UpdateText();
}

void TranslatedText::Start() {
    text = gameObject().GetComponent<UIText>();
    // Without any text to show, the placed text stays and later showings do not retry.
    if (Refresh()) skipEnable = false;
}

} // namespace fs
