/*
 * Clears the panel reference, which as a static would outlast the world it points into.
 */
#include "scores/ScoresStatics.h"

#include "scores/ScoresPanel.h"

namespace fs {

void ResetScoresStatics() {
    ScoresPanel::instance = nullptr;
}

} // namespace fs
