// The scene author's hint bubble for refused throws: one bubble in the playing field, above
// everything in the kitchen, fed by the pantry's refusals.
#pragma once

namespace fs {

class GameObject;

// After the pantry is built: finds it under the field and adds the hint beside it.
void BuildRefusalHints(GameObject& playingField);

} // namespace fs
