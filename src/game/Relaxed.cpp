/*
 * Holds the relaxed switch and the instance that Awake registers.
 */
#include "game/Relaxed.h"

namespace fs {

Ref<Relaxed> Relaxed::instance;
bool Relaxed::IsEnabled = false;

} // namespace fs
