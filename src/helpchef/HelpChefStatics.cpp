/*
 * Clears the helper chef's static state by plain assignment, without closing the screen or
 * restoring a chosen plate's look.
 */
#include "helpchef/HelpChefStatics.h"

#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"

namespace fs {

void ResetHelpChefStatics() {
    CookHelp::instance = nullptr;
    CookHelpScreen::IsVisible = false;
    CookHelpScreen::plateToRemove = nullptr;
    CookHelpScreen::timeCounter = 0;
}

} // namespace fs
