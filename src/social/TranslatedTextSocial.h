// A UI text of the social kit, shown in the kit's language. Refreshed at its first frame
// and each time its object is shown again; it takes the kit's font unless the kit or the
// element keeps its own.
//
//   title.AddComponent<TranslatedTextSocial>().key = "rate_title";
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <string>

namespace fs {

class TranslatedTextSocial : public Behaviour {
public:
    std::string key;            // scene setting
    bool UseCustomFont = false; // scene setting: keep the text's own font
    Ref<UIText> text;
    bool skipEnable = true; // cleared by the first refresh

    // Throws std::out_of_range (the text stays) when the kit's file lacks the key.
    void UpdateText();

    void OnEnable() override;
    void Start() override;
};

} // namespace fs
