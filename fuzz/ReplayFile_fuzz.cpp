// Feeds arbitrary bytes to the replay reader. Whatever it accepts must write back to a
// file that reads the same again: nothing the reader lets through is lost or changed.
#include "app/ReplayFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = fs::ParseReplay(text);
    if (auto* replay = std::get_if<fs::ReplayFile>(&parsed)) {
        const std::string written = replay->Write();
        auto again = fs::ParseReplay(written);
        Check(std::holds_alternative<fs::ReplayFile>(again));
        Check(std::get<fs::ReplayFile>(again).Write() == written);
    } else {
        Check(!std::get<fs::ReplayError>(parsed).message.empty());
    }
    return 0;
}
