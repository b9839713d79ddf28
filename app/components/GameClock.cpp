/*
 * Answers now() in one of two states: pinned, where pinnedAt_ is the answer, or running, where
 * offset_ is added to the system time. The constructor goes through reset, which picks the state
 * from the environment.
 */
#include "app/components/GameClock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "platform/core/base/Log.h"

namespace lanterra {
namespace {

long long realNow() {
    return static_cast<long long>(std::time(nullptr));
}

std::optional<long long> environmentSeconds(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    const std::string_view view(text);
    long long value = 0;
    // The number must fill the whole text: "12x" stops at the x and is refused, and so is a value
    // too large for a long long.
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size()) {
        stage::Log::write(
            stage::LogLevel::Error, "clock",
            std::string(name) + " is not a whole number of seconds: " + std::string(view));
        return std::nullopt;
    }
    return value;
}

long long environmentOffset() {
    return environmentSeconds("THIRTEEN_CLOCK_OFFSET").value_or(0);
}

}  // namespace

GameClock& GameClock::getInstance() {
    static GameClock clock;
    return clock;
}

GameClock::GameClock() {
    reset();
}

long long GameClock::now() const {
    return pinned_ ? pinnedAt_ : realNow() + offset_;
}

void GameClock::set(long long seconds) {
    pinned_ = true;
    pinnedAt_ = seconds;
}

// Moves whichever value now() reads, so a running clock keeps running from its new time.
void GameClock::advance(long long seconds) {
    if (pinned_)
        pinnedAt_ += seconds;
    else
        offset_ += seconds;
}

void GameClock::reset() {
    const auto pinned = environmentSeconds("THIRTEEN_NOW");
    pinned_ = pinned.has_value();
    pinnedAt_ = pinned.value_or(0);
    // A pinned clock does not look at the offset variable at all.
    offset_ = pinned_ ? 0 : environmentOffset();
}

}  // namespace lanterra
