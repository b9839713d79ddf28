#pragma once
// The HTTP client: requests go to one worker thread that runs libcurl;
// answers are handed to the main thread through the scheduler, so
// callbacks run between frames like everything else.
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

private:
    HttpClient();
    void run();
    static void perform(const HttpRequest& request, HttpResponse& response);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<HttpRequest> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace stage
