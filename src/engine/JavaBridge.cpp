/*
 * Keeps the one installed bridge in a function-local static; installing another destroys the old
 * one, so earlier Current() pointers dangle.
 */
#include "engine/JavaBridge.h"

namespace fs {

namespace {
std::unique_ptr<JavaBridge>& Installed() {
    static std::unique_ptr<JavaBridge> bridge;
    return bridge;
}
} // namespace

JavaBridge* JavaBridge::Current() {
    return Installed().get();
}

void JavaBridge::Install(std::unique_ptr<JavaBridge> bridge) {
    Installed() = std::move(bridge);
}

} // namespace fs
