// Why the kitchen refused a throw: one value per refusal the player can run into. The pantry
// hands each refusal on to whoever listens (the hint near the food), so that nothing has to
// read the log to learn what happened.
//
//   Pantry::ReportRefusal(&food, RefusalReason::BURNT);
#pragma once

namespace fs {

enum class RefusalReason {
    BURNT,            // a burnt food thrown to a plate
    NOT_YET_READY,    // below 80 % cooked, thrown to a plate
    NEEDS_FRYING,     // a raw shelf food thrown to a plate
    NOT_REQUIRED,     // the plate does not need this kind
    PAN_TAKEN,        // the pan holds a food, or one is flying into it
    NO_FRYING_NEEDED, // a food that is never fried, handed to a pan
    NO_PAN,           // dropped on a burner that has no pan yet (adventure)
};

} // namespace fs
