/*
 * Puts the static adventure state back to its initial values without refreshing any label.
 */
#include "adventure/AdventureStatics.h"

#include "adventure/Adventure.h"

namespace fs {

void ResetAdventureStatics() {
    Adventure::instance = nullptr;
    Adventure::isEnabled = true;
    Adventure::credit = 0;
    Adventure::totalCredit = 0;
}

} // namespace fs
