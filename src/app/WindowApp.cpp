#include "app/Loops.h"

#include "engine/Store.h"

#include <iostream>

namespace fs {

// Replaced by the SDL window once its backend is built in.
int RunWindowApp(const Options&, std::unique_ptr<KeyValueStore>) {
    std::cerr << "frying-station: this build has no window backend; run with --headless\n";
    return 1;
}

int RunWindowLoop(Engine&, const Options&) {
    return 1;
}

} // namespace fs
