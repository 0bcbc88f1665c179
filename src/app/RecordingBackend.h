// A backend wrapped around another that writes down every tick's input for a replay, and
// writes the replay at the end of the run.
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

} // namespace fs
