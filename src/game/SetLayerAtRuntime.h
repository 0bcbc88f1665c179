// Puts the sprite and the text mesh of its object into a named sorting layer with an order
// when the object starts, so objects built from one template can draw in different layers.
//
//   auto& s = obj.AddComponent<SetLayerAtRuntime>();
//   s.layer = "Plates";  s.order = 3;
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class SetLayerAtRuntime : public Behaviour {
public:
    std::string layer;
    int order = 0;

    void Start() override;
};

} // namespace fs
