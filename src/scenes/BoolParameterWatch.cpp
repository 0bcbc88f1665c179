/*
 * Rereads the parameter only when boolsVersion has changed; name is not compared, so each watch
 * must keep to one name.
 */
#include "scenes/BoolParameterWatch.h"

namespace fs {

bool BoolParameterWatch::Get(const Animator& animator, const std::string& name) {
    if (animator.boolsVersion() != seen_) {
        value_ = animator.GetBool(name);
        seen_ = animator.boolsVersion();
    }
    return value_;
}

} // namespace fs
