#include "platform/core/base/StopRequest.h"

#include <atomic>
#include <csignal>

namespace stage {
namespace {

// Lock-free, so the handler may set it.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onStopSignal(int) {
    requested.store(true, std::memory_order_relaxed);
}

}  // namespace

void StopRequest::installHandlers() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking call returns, and its caller sees the request.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopRequest::isRequested() {
    return requested.load(std::memory_order_relaxed);
}

void StopRequest::request() {
    requested.store(true, std::memory_order_relaxed);
}

void StopRequest::clear() {
    requested.store(false, std::memory_order_relaxed);
}

}  // namespace stage
