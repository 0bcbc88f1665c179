#include "play/PlayStatics.h"

#include "play/PlayGate.h"

namespace fs {

// PlayGate::paused, PlayGate::tutorialHasKitchen, PlayGate::helperScreenHasKitchen,
// PlayGate::playHolds and PlayGate::invited all go back to false, empty and nothing.
void ResetPlayStatics() {
    PlayGate::Reset();
}

} // namespace fs
