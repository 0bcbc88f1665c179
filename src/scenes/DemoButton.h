// The demo's button: lighter under the pointer, darker while pressed, and a click
// counts, shows the count and sets the spinners going again.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <vector>

namespace fs {

class DemoSpinner;

class DemoButton : public Behaviour {
public:
    Ref<UIImage> image;
    Ref<UIText> label;
    std::vector<Ref<DemoSpinner>> spinners;
    Color normal{0.96f, 0.62f, 0.2f, 1};
    Color hover{1.0f, 0.76f, 0.38f, 1};
    Color pressed{0.78f, 0.42f, 0.1f, 1};

    void Update() override;
    void Click();
    int clicks() const { return clicks_; }

private:
    bool PointerOver(bool& down) const;
    int clicks_ = 0;
};

} // namespace fs
