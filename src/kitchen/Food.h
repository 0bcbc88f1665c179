// One food item in the kitchen: on a shelf, flying, cooking, on a plate.
// (Its state machine arrives with the kitchen; the game controller only keeps a
// reference to the selected one.)
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class Food : public Behaviour {};

} // namespace fs
