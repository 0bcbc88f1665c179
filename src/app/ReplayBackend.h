// A backend wrapped around another that plays a replay back instead of the player's own
// input, tick by tick, with the recorded points stretched to the window's size.
//
//   backend = std::make_unique<ReplayBackend>(std::move(backend), replay);
#pragma once

#include "app/ReplayFile.h"
#include "engine/BackendDecorator.h"

#include <cstdint>
#include <memory>

namespace fs {

class ReplayBackend : public BackendDecorator {
public:
    ReplayBackend(std::unique_ptr<Backend> inner, ReplayFile replay);
    void CollectInput(InputFrame& frame) override;
    bool finished() const { return tick_ >= replay_.ticks; }

private:
    Vector2 Scale(Vector2 p) const;
    ReplayFile replay_;
    std::size_t next_ = 0;
    std::int64_t tick_ = 0;
    Vector2 mouse_;
};

} // namespace fs
