// The scene author's order pictures: a row of badges under the plate template, each showing
// the shelf picture of a food the order still needs, in place of the list of names.
#pragma once

namespace fs {

class GameObject;

// After the food and plate templates are made: the pictures come from the food templates
// themselves, so a kind's order picture is always its shelf picture.
void BuildOrderPictures(GameObject& kitchenTemplates);

} // namespace fs
