#pragma once
// One line a frame for --frame-times: the frame number, the CPU
// milliseconds of the update and of the draw submission, and the wall
// milliseconds of the whole frame (events, update, draw and present; the
// wait for the next frame is not part of it).
#include <cstdio>
#include <memory>
#include <string>

#include "gx/node/NodeFunctions.h"

namespace lanterra {

class FrameTimes {
public:
    // Null with the reason when the file cannot be created.
    static std::unique_ptr<FrameTimes> open(const std::string& file, std::string& error);
    ~FrameTimes();

    void frameStarted();
    void frameEnded(unsigned frame);
    // Writes out what is buffered and closes the file; false with the reason
    // when any line could not be written (a full disk, a closed pipe).
    bool close(std::string& error);

private:
    FrameTimes() = default;

    std::string path_;
    std::FILE* out_ = nullptr;
    gx::UniqueListener afterUpdate_;
    gx::UniqueListener afterDraw_;
    double startCpu_ = 0, updatedCpu_ = 0, drawnCpu_ = 0, startWall_ = 0;
};

}  // namespace lanterra
