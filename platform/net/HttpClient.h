#pragma once
// The HTTP client: requests go to one worker thread that runs libcurl;
// answers are handed to the main thread through the scheduler, so
// callbacks run between frames like everything else. A transfer waits on
// its sockets and on a wake-up, so cancelling (quitting) ends a stalled
// one at once instead of after its time-out.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/HttpRequest.h"

namespace stage {

class HttpClient {
public:
    static HttpClient& getInstance();
    ~HttpClient();

    void send(HttpRequest request);
    // Waits for the worker to finish the queue (tests, shutdown).
    void waitIdle();
    // Drops the queued requests and ends the one in flight; none of their
    // callbacks runs. Later requests are sent as usual.
    void cancelAll();

private:
    HttpClient();
    void run();
    bool isCancelled();
    void perform(const HttpRequest& request, HttpResponse& response);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<HttpRequest> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool cancelled_ = false;  // the request in flight is to end
    void* multi_ = nullptr;   // the transfer's libcurl multi handle
    std::thread worker_;
};

}  // namespace stage
