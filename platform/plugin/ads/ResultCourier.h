#pragma once
// Carries the results of an ad plug-in to its listener on a worker thread of
// its own, the way a platform SDK answers from its threads: whoever listens
// must hand the result to the main thread. Results are delivered one at a
// time and in the order they were posted. Once setListener returns, the old
// listener is not running and is never called again, so its owner may go.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace veltro::plugin::ads {

class ResultCourier {
public:
    using Listener = std::function<void(int code, const std::string& message)>;

    ResultCourier();
    ~ResultCourier();
    ResultCourier(const ResultCourier&) = delete;
    ResultCourier& operator=(const ResultCourier&) = delete;

    void setListener(Listener listener);
    // Any thread; returns at once.
    void post(int code, std::string message);

private:
    void run();

    std::mutex queueMutex_;
    std::condition_variable wake_;
    std::deque<std::pair<int, std::string>> queue_;
    bool stopping_ = false;
    // Held while the listener runs, so that replacing it waits for the call.
    std::mutex listenerMutex_;
    Listener listener_;
    std::thread worker_;
};

}  // namespace veltro::plugin::ads
