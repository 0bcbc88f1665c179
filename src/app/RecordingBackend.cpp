#include "app/RecordingBackend.h"

#include "app/OutputFile.h"
#include "engine/Log.h"

namespace fs {

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner, ReplayFile header,
                                   std::string path)
    : BackendDecorator(std::move(inner)), replay_(std::move(header)), path_(std::move(path)) {
}

RecordingBackend::~RecordingBackend() {
    if (!saved_) Save();
}

void RecordingBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    if (HasInput(frame)) replay_.frames.push_back({replay_.ticks, frame});
    ++replay_.ticks;
}

bool RecordingBackend::Save() {
    if (saved_) return savedOk_;
    saved_ = true;
    std::string error;
    savedOk_ = WriteFileAtomically(path_, replay_.Write(), error);
    if (!savedOk_) Log::Write("Cannot write the replay: " + error);
    return savedOk_;
}

bool SaveRecording(Backend& outermost) {
    auto* recorder = FindInChain<RecordingBackend>(outermost);
    return recorder ? recorder->Save() : true;
}

} // namespace fs
