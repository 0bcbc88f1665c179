// A backend wrapped around another that writes down every tick's input for a replay, and
// writes the replay at the end of the run.
#pragma once

#include "app/ReplayFile.h"
#include "engine/BackendDecorator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace fs {

// Every recording stays inside the bounds the replay reader keeps (ReplayFile.h), so every
// recording plays back: at the first tick that would pass one, recording stops with one log
// line and the game goes on; the replay is the run up to that tick.
class RecordingBackend : public BackendDecorator {
public:
    RecordingBackend(std::unique_ptr<Backend> inner, ReplayFile header, std::string path);
    ~RecordingBackend() override;
    void CollectInput(InputFrame& frame) override;
    // Writes the file (once: later calls give the first one's result); also done when the
    // backend goes away. A failure is one log line.
    bool Save();
    bool stopped() const { return stopped_; }

private:
    void Stop(const std::string& why);

    ReplayFile replay_;
    std::string path_;
    std::int64_t bytes_ = 0; // of the file as it would be written now
    bool stopped_ = false;
    bool unrecordable_ = false; // the header alone passes a bound
    bool saved_ = false;
    bool savedOk_ = false;
};

// Saves the replay of the RecordingBackend among these decorators; true when there is none.
bool SaveRecording(Backend& outermost);

} // namespace fs
