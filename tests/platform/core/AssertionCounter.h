#pragma once
// Counts the assertion messages logged while it lives; the log's own sink is
// back once it is gone.
#include <string>

#include "platform/core/base/Log.h"

class AssertionCounter {
public:
    AssertionCounter()
        : previous_(stage::Log::setSink(
              [this](stage::LogLevel, const std::string& tag, const std::string&) {
                  count_ += tag == stage::Log::AssertionTag;
              })) {}
    ~AssertionCounter() { stage::Log::setSink(std::move(previous_)); }
    AssertionCounter(const AssertionCounter&) = delete;
    AssertionCounter& operator=(const AssertionCounter&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
    stage::Log::Sink previous_;
};
