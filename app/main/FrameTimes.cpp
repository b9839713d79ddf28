/*
 * Measures each frame's update and draw in CPU time and the whole frame in wall time, one line per
 * frame. frameStarted() sets the marks, the director's after-update and after-draw events move
 * them, and frameEnded() writes the differences. The CPU clock belongs to the calling thread, so
 * all of these must run on the same one.
 */
#include "app/main/FrameTimes.h"

#include <time.h>

#include <cerrno>
#include <cstring>

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"

namespace lanterra {
namespace {

// 2 s and 500000 ns give 2000.5.
double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double cpu() {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace

std::unique_ptr<FrameTimes> FrameTimes::open(const std::string& file, std::string& error) {
    std::unique_ptr<FrameTimes> times(new FrameTimes);
    times->path_ = file;
    times->out_ = std::fopen(file.c_str(), "w");
    if (times->out_ == nullptr) {
        error = "cannot write the frame times to " + file;
        return nullptr;
    }
    auto* events = stage::Director::getInstance().getEventDispatcher();
    // The raw pointer stays valid when the unique_ptr is returned, since the object itself does
    // not move.
    FrameTimes* self = times.get();
    self->afterUpdate_ = gx::make_unique_listener(
        events->addCustomEventListener(stage::Director::EventAfterUpdate,
                                       [self](stage::EventCustom*) { self->updatedCpu_ = cpu(); }));
    self->afterDraw_ = gx::make_unique_listener(events->addCustomEventListener(
        stage::Director::EventAfterDraw, [self](stage::EventCustom*) { self->drawnCpu_ = cpu(); }));
    return times;
}

// Drops any write error; a caller who wants it must call close() first.
FrameTimes::~FrameTimes() {
    std::string ignored;
    close(ignored);
}

bool FrameTimes::close(std::string& error) {
    if (out_ == nullptr) {
        return true;
    }
    // fclose reports a failed last flush; ferror any earlier failed line.
    const bool failedBefore = std::ferror(out_) != 0;
    const bool closed = std::fclose(out_) == 0;
    // Saved at once, before later calls can change errno.
    const int reason = errno;
    out_ = nullptr;
    if (closed && !failedBefore) {
        return true;
    }
    error = "cannot write the frame times to " + path_;
    if (!closed) {
        error += std::string(": ") + std::strerror(reason);
    }
    return false;
}

void FrameTimes::frameStarted() {
    startCpu_ = cpu();
    // Without this reset, a frame lacking one of the events would be measured against the previous
    // frame's mark.
    updatedCpu_ = drawnCpu_ = startCpu_;
    startWall_ = milliseconds(CLOCK_MONOTONIC);
}

void FrameTimes::frameEnded(unsigned frame) {
    // With marks at 100, 104 and 110 ms, update is 4 and draw 6. Must not be called after close(),
    // which leaves out_ null.
    const double update = updatedCpu_ - startCpu_;
    // A frame without a drawing (in the background) submitted nothing.
    const double draw = drawnCpu_ > updatedCpu_ ? drawnCpu_ - updatedCpu_ : 0.0;
    std::fprintf(out_, "%u %.3f %.3f %.3f\n", frame, update, draw,
                 milliseconds(CLOCK_MONOTONIC) - startWall_);
}

}  // namespace lanterra
