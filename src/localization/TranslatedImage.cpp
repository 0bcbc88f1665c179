#include "localization/TranslatedImage.h"

#include "engine/Resources.h"
#include "localization/LanguageExceptions.h"
#include "localization/LanguageManager.h"

namespace fs {

std::string TranslatedPicture(const std::string& file) {
    const LanguageManager* service = LanguageManager::Instance();
    if (!service) throw NoInstance();
    const std::string path = file + service->LanguageTag();
    return Resources::PicturePath(path).empty() ? "" : path;
}

void TranslatedImage::Start() {
    UIImage* target = image.get();
    if (!target) return;
    target->sprite = TranslatedPicture(file);
    // An image without a picture would draw as a plain rectangle; none is shown instead.
    if (target->sprite.empty()) target->color.a = 0;
}

void TranslatedSprite::Start() {
    if (SpriteRenderer* target = image.get()) target->sprite = TranslatedPicture(file);
}

} // namespace fs
