// Makes a non-adventure game a relaxed one: orders come more slowly and cooked food
// burns at half speed. Every reader tests the adventure flag first.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class Relaxed : public Behaviour {
public:
    static Ref<Relaxed> instance;
    static bool IsEnabled;

    void SetEnabled(bool enabled) { IsEnabled = enabled; }
    void Awake() override { instance = this; }
};

} // namespace fs
