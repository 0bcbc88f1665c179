#include "kitchen/GasCooker.h"

namespace fs {

Ref<GasCooker> GasCooker::instance;

void GasCooker::SetupRegularPans() {
}
void GasCooker::SetupAdventurePans() {
}
void GasCooker::ClearPans() {
}

} // namespace fs
