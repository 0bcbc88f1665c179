// Shows the picture drawn for the current language on the UI image (TranslatedImage) or
// the sprite (TranslatedSprite) of its object: file + the language's suffix, so
// "Pictures/title" is "Pictures/title_de" in German. Chosen once, at the first frame; a
// language without its own picture shows none (the base picture may carry wrong words).
//
//   obj.AddComponent<TranslatedImage>().file = "Sprites/UI/title";
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "engine/UI.h"

#include <string>

namespace fs {

// The picture resource for file in the loaded language; "" when there is none.
std::string TranslatedPicture(const std::string& file);

class TranslatedImage : public Behaviour {
public:
    std::string file;
    Ref<UIImage> image;

    void Awake() override { image = gameObject().GetComponent<UIImage>(); }
    void Start() override;
};

class TranslatedSprite : public Behaviour {
public:
    std::string file;
    Ref<SpriteRenderer> image;

    void Awake() override { image = gameObject().GetComponent<SpriteRenderer>(); }
    void Start() override;
};

} // namespace fs
