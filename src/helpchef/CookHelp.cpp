#include "helpchef/CookHelp.h"

namespace fs {

Ref<CookHelp> CookHelp::instance;

void CookHelp::StartGame() {
}
void CookHelp::StopGame() {
}

} // namespace fs
