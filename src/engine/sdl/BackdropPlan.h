// Which leading commands of a frame are drawn from the backdrop: a texture the size of the
// screen holding what the first commands drew, kept while they stay the same. A software
// GPU pays for every pixel it blends, and a kitchen's wall, counter and cooker, which never
// move, are most of a frame's pixels: copying them as one opaque picture costs about half
// of blending them again.
//
// The plan knows nothing of SDL: it is told each drawn frame's commands (a key for each, as
// DrawList::CommandHash gives, and the screen area each covers) and answers how many of
// them the backdrop shows and whether it must be drawn again first. Commands join it once
// they have stayed the same for kSteadyFrames drawn frames, and only as a prefix worth a
// copy of the whole screen (kWorthScreens of the screen's area); a change to any of them
// ends it at once.
//
//   BackdropPlan plan;
//   BackdropPlan::Step s = plan.Next(keys, areas, screenArea);
//   if (s.redraw) { /* draw commands [0, s.kept) into the backdrop */ }
//   if (s.kept) { /* copy the backdrop */ } else { /* clear */ }
//   /* draw commands [s.kept, n) */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fs {

class BackdropPlan {
public:
    static constexpr std::uint64_t kSteadyFrames = 30;
    static constexpr float kWorthScreens = 0.75f;

    struct Step {
        std::size_t kept = 0; // leading commands the backdrop shows
        bool redraw = false;  // the backdrop must be drawn from them first
    };

    Step Next(const std::vector<std::uint64_t>& keys, const std::vector<float>& areas,
              float screenArea);
    // What the backdrop holds no longer matches its commands (a picture it drew was a
    // stand-in and is made now, the texture was lost or remade): drawn again when next used.
    void Invalidate() { valid_ = false; }
    // Forgets the backdrop: a new screen size, a new scene.
    void Drop() { kept_.clear(); }

private:
    std::uint64_t frame_ = 0;
    std::vector<std::uint64_t> previous_;
    std::vector<std::uint64_t> sameSince_; // the frame since which each command is unchanged
    std::vector<std::uint64_t> kept_;
    bool valid_ = false;
};

} // namespace fs
