/*
 * Puts the tutorial's static state back to no instance and not running.
 */
#include "tutorial/TutorialStatics.h"

#include "tutorial/Tutorial.h"

namespace fs {

void ResetTutorialStatics() {
    Tutorial::instance = nullptr;
    Tutorial::isOn = false;
}

} // namespace fs
