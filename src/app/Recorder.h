// Backends wrapped around another: one that writes down every tick's input for a replay,
// and one that plays a replay back instead of the player's own input.
#pragma once

#include "app/ReplayFile.h"
#include "engine/BackendDecorator.h"

#include <memory>
#include <string>

namespace fs {

class RecordingBackend : public BackendDecorator {
public:
    RecordingBackend(std::unique_ptr<Backend> inner, ReplayFile header, std::string path);
    ~RecordingBackend() override;
    void CollectInput(InputFrame& frame) override;
    // Writes the file (once: later calls give the first one's result); also done when the
    // backend goes away. A failure is one log line.
    bool Save();

private:
    ReplayFile replay_;
    std::string path_;
    bool saved_ = false;
    bool savedOk_ = false;
};

// Saves the replay of the RecordingBackend among these decorators; true when there is none.
bool SaveRecording(Backend& outermost);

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
