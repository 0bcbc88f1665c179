#include "social/TranslatedTextSocial.h"

#include "social/LanguageManagerSocial.h"

namespace fs {

void TranslatedTextSocial::UpdateText() {
    const LanguageManagerSocial* kit = LanguageManagerSocial::Instance();
    UIText* label = text.get();
    if (!kit || !label) return;
    // Looked up first, so a missing key leaves font and text as they were.
    std::string value = kit->Get(key);
    if (!kit->UseCustomFont && !UseCustomFont) label->font = kit->GetFont();
    label->text = std::move(value);
}

void TranslatedTextSocial::OnEnable() {
    if (!skipEnable) UpdateText();
}

void TranslatedTextSocial::Start() {
    text = gameObject().GetComponent<UIText>();
    skipEnable = false;
    UpdateText();
}

} // namespace fs
