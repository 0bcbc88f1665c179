/*
 * Holds the one list of layer names, whose positions serve as drawing ranks.
 */
#include "engine/Renderers.h"

#include <algorithm>

namespace fs {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
} // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    // Set keeps Default in the list, so this second search finds it: with {Default, Props}, an
    // unknown name gives 0.
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

} // namespace fs
