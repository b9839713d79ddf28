/*
 * Sends requests through the shared HTTP client to a server running on a thread inside the test,
 * or to a port where the connection fails. Transfers finish in the background, and their callbacks
 * wait until the scheduler is updated. So the tests send, call waitIdle, then update, and only
 * then look at results. The callbacks refer to locals, so this has to be done before a test
 * returns.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"

namespace {

TEST(HttpClientTest, AnswersArriveOnTheMainThreadWithStatusBodyAndHeaders) {
    httplib::Server server;
    server.Get("/config", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("{\"ok\":1} " + request.get_header_value("X-Seat"),
                             "application/json");
    });
    // The system picks a free port, so tests running side by side do not collide.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    // Listening blocks its own thread, so the test waits here until the server is ready before it
    // sends anything.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<long, std::string>> answers;
    bool onMain = true;
    for (const char* path : {"/config", "/missing"}) {
        stage::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + path;
        request.headers = {"X-Seat: 3"};
        request.callback = [&](const stage::HttpResponse& response) {
            onMain = onMain && std::this_thread::get_id() == mainThread;
            answers.emplace_back(response.getResponseCode(), response.getResponseData());
        };
        stage::HttpClient::getInstance().send(std::move(request));
    }
    stage::HttpClient::getInstance().waitIdle();
    // The transfers are over, yet no callback has run: that happens in the scheduler update below,
    // on the thread that calls it.
    EXPECT_TRUE(answers.empty());
    stage::Director::getInstance().getScheduler()->update(0);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(onMain);
    // The 3 at the end is the X-Seat header echoed by the server, which shows that the request's
    // headers were sent.
    EXPECT_EQ(answers[0], (std::pair<long, std::string>{200, "{\"ok\":1} 3"}));
    EXPECT_EQ(answers[1].first, 404);
    server.stop();
    thread.join();
}

TEST(HttpClientTest, TransferFailuresAreAnswersToo) {
    bool failed = false;
    stage::HttpRequest request;
    request.url = "http://127.0.0.1:1/";
    request.callback = [&](const stage::HttpResponse& r) {
        // A failed connection still reaches the callback, with isSucceed false and a text for the
        // error.
        failed = !r.isSucceed() && !r.getErrorBuffer().empty();
    };
    stage::HttpClient::getInstance().send(std::move(request));
    stage::HttpClient::getInstance().waitIdle();
    stage::Director::getInstance().getScheduler()->update(0);
    EXPECT_TRUE(failed);
}

// Quitting must not wait for a stalled server: the request in flight ends
// before the server would have answered, the queued one is never sent, and
// no callback runs.
TEST(HttpClientTest, CancellingEndsTheRequestInFlightAndDropsTheQueue) {
    httplib::Server server;
    // Both are written on a server thread and read on the test's thread, so they are atomic.
    std::atomic<int> received{0};
    std::atomic<bool> answered{false};
    server.Get("/stall", [&](const httplib::Request&, httplib::Response& response) {
        ++received;
        // Three seconds is far below the request's timeout of 60, so a wait that ends before the
        // answer was ended by the cancel and not by the timeout.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        answered = true;
        response.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    int callbacks = 0;
    for (int i = 0; i < 2; ++i) {
        stage::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/stall";
        request.timeoutSeconds = 60;
        request.callback = [&](const stage::HttpResponse&) { ++callbacks; };
        stage::HttpClient::getInstance().send(std::move(request));
    }
    // Cancelling any earlier could catch the first request still in the queue. Once the handler
    // has counted it, it is in flight and the second is waiting.
    while (received == 0) {
        std::this_thread::yield();
    }
    stage::HttpClient::getInstance().cancelAll();
    stage::HttpClient::getInstance().waitIdle();
    EXPECT_FALSE(answered) << "the client waited for the stalled answer";
    // A callback that had been left pending would run in this update, so the count is checked
    // after it.
    stage::Director::getInstance().getScheduler()->update(0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(received, 1);

    // The client goes on serving later requests.
    bool failed = false;
    stage::HttpRequest later;
    later.url = "http://127.0.0.1:1/";
    later.callback = [&](const stage::HttpResponse& r) { failed = !r.isSucceed(); };
    stage::HttpClient::getInstance().send(std::move(later));
    stage::HttpClient::getInstance().waitIdle();
    stage::Director::getInstance().getScheduler()->update(0);
    EXPECT_TRUE(failed);
    server.stop();
    // The handler uses the atomics above and may still be sleeping, so the thread is joined before
    // they go out of scope.
    thread.join();
}

}  // namespace
