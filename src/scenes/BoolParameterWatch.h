// A clip's view of one bool parameter of its animator, read again only after a SetBool:
// the drawers' clips ask every tick, and the answer nearly never changes. A clip belongs to
// one animator, and a copied animator carries its values and their version together, so a
// copied watch stays right.
//
//   const bool open = watch_.Get(animator, "opened");
#pragma once

#include "engine/Animator.h"

#include <cstdint>
#include <limits>
#include <string>

namespace fs {

class BoolParameterWatch {
public:
    bool Get(const Animator& animator, const std::string& name) {
        if (animator.boolsVersion() != seen_) {
            value_ = animator.GetBool(name);
            seen_ = animator.boolsVersion();
        }
        return value_;
    }

private:
    std::uint64_t seen_ = std::numeric_limits<std::uint64_t>::max(); // nothing read yet
    bool value_ = false;
};

} // namespace fs
