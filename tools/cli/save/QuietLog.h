#pragma once
// The store logs for the game's log; in the terminal each command says what
// went wrong itself, so the log is silenced while one runs.
#include "platform/core/base/Log.h"

namespace thirteen::cli {

class QuietLog {
public:
    QuietLog()
        : previous_(
              stage::Log::setSink([](stage::LogLevel, const std::string&, const std::string&) {})) {
    }
    ~QuietLog() { stage::Log::setSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    stage::Log::Sink previous_;
};

}  // namespace thirteen::cli
