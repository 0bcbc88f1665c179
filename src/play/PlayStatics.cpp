#include "play/PlayStatics.h"

#include "play/PlayGate.h"

namespace fs {

// PlayGate::paused, PlayGate::tutorialHasKitchen, PlayGate::helperScreenHasKitchen and
// PlayGate::playHolds all go back to false and empty.
void ResetPlayStatics() {
    PlayGate::Reset();
}

} // namespace fs
