/*
 * Clears the shared GameSounds pointer, which silences its static calls.
 */
#include "audio/AudioStatics.h"

#include "audio/GameSounds.h"

namespace fs {

void ResetAudioStatics() {
    GameSounds::instance = nullptr;
}

} // namespace fs
