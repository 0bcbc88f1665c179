#include "helpchef/CookHelpScreen.h"

namespace fs {

bool CookHelpScreen::IsVisible = false;

void CookHelpScreen::SelectPlate(Plate*) {
}

} // namespace fs
