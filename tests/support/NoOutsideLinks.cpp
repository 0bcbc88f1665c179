// No test may start a browser or mail program: every game this binary starts in a window
// (and their children) only logs the links it would open.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kLinksOff = [] {
    setenv("FS_NO_OUTSIDE_LINKS", "1", 1);
    return true;
}();

} // namespace
