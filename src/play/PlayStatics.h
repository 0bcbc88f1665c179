// Puts the play gate back to how a fresh run starts. Called only from ResetClassState
// (game/ClassState.h); a static added to a class of this folder is reset here too
// (ClassState_test checks that none is missed).
#pragma once

namespace fs {

void ResetPlayStatics();

} // namespace fs
