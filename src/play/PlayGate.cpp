/*
 * Keeps one bit per holder in playHolds and derives paused from it, so play runs again only when
 * the last bit is cleared. The kitchen flags are separate: taking the kitchen does not pause play.
 */
#include "play/PlayGate.h"

namespace fs {

bool PlayGate::paused = false;
bool PlayGate::tutorialHasKitchen = false;
bool PlayGate::helperScreenHasKitchen = false;
std::uint8_t PlayGate::playHolds = 0;
PlayInvite PlayGate::invited = PlayInvite::Nothing;

namespace {
// Shop is 1 in the enum, so its bit is 2; a byte has room for eight holders.
std::uint8_t Bit(PlayHolder holder) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(holder));
}
} // namespace

void PlayGate::HoldPlay(PlayHolder holder) {
    playHolds |= Bit(holder);
    paused = true;
}

// With Shop and Tutorial holding, playHolds is 10; releasing Shop leaves 8, so play stays paused.
void PlayGate::ReleasePlay(PlayHolder holder) {
    playHolds &= static_cast<std::uint8_t>(~Bit(holder));
    paused = playHolds != 0;
}

void PlayGate::ReleaseAllPlay() {
    playHolds = 0;
    paused = false;
}

bool PlayGate::HoldsPlay(PlayHolder holder) {
    return (playHolds & Bit(holder)) != 0;
}

void PlayGate::TakeKitchen(PlayHolder holder) {
    if (holder == PlayHolder::Tutorial) tutorialHasKitchen = true;
    if (holder == PlayHolder::HelperChef) helperScreenHasKitchen = true;
}

void PlayGate::GiveKitchenBack(PlayHolder holder) {
    if (holder == PlayHolder::Tutorial) tutorialHasKitchen = false;
    if (holder == PlayHolder::HelperChef) helperScreenHasKitchen = false;
}

void PlayGate::Reset() {
    playHolds = 0;
    paused = false;
    tutorialHasKitchen = false;
    helperScreenHasKitchen = false;
    invited = PlayInvite::Nothing;
}

} // namespace fs
