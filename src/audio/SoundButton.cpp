/*
 * Chooses the picture, and the words where a caption and its key are set, by reading the stored
 * flag afresh each time.
 */
#include "audio/SoundButton.h"

#include "engine/Engine.h"
#include "localization/LanguageManager.h"

namespace fs {

void SoundButton::Refresh() {
    const bool on = Engine::Current().store().GetInt(prefString, 1) != 0;
    if (UIImage* i = image.get()) i->sprite = on ? onSprite : offSprite;
    UIText* t = caption.get();
    const std::string& key = on ? onKey : offKey;
    if (t && !key.empty()) t->text = LanguageManager::ShownOrThrow(key);
}

} // namespace fs
