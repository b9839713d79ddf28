/*
 * Runs the real Config and WebService singletons against a local HTTP server and records what
 * passes between them. A test sets answers with reply(), starts a request, calls settle() and then
 * looks at the recorded requests, events and log lines. The server's handler runs outside the
 * test's thread, so what it shares with the tests is guarded by a mutex, while the events are
 * recorded during settle(). SetUp() has to bind the port before it can publish the endpoint, and
 * TearDown() puts the shared singletons back for the next test.
 */
#pragma once
// A configuration service on 127.0.0.1 (a free port) that answers what the
// test sets, serves pictures, and a save folder of its own. Answers reach
// the game between frames: settle() lets the worker finish and runs the
// main thread's share.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/services/config/Config.h"
#include "app/services/config/WebService.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerCustom.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Image.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace lanterra::testing {

// Tests fill this with braces, as in {404, "missing", "text/plain"}, so the order of the fields
// matters; those left out keep their defaults.
struct Reply {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    bool stall = false;  // answers only after the client gave up
};

class ConfigServerFixture : public ::testing::Test {
protected:
    // Kept short because the stalled-server case has to wait until this time has run out.
    static constexpr long ShortTimeoutSeconds = 1;

    void SetUp() override {
        // Makes the fixture's own folder the data folder, so cached pictures land in data_ where
        // tests can look for them.
        setenv("THIRTEEN_DATA_DIR", data_.path().c_str(), 1);
        // Only lines tagged "config" are kept, which lets tests count them exactly. The sink
        // captures this, so TearDown() must put the previous one back before the fixture is gone.
        previousSink_ = stage::Log::setSink(
            [this](stage::LogLevel, const std::string& tag, const std::string& text) {
                if (tag == "config")
                    logs_.push_back(text);
            });
        Config::getInstance().clear();
        WebService::getInstance().setTimeoutSeconds(ShortTimeoutSeconds);
        png_ = makePng();
        // The pattern matches every path, so one handler records all GET requests and picks the
        // answer by path.
        server_.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& r) {
            Reply reply;
            {
                // The lock covers the recording and the lookup. The reply is copied out, so the
                // lock is free again before a stalled answer starts to sleep.
                std::lock_guard lock(mutex_);
                requests_.push_back(request.path);
                queries_.push_back(request.params);
                headers_.push_back(request.get_header_value("INFO|"));
                const auto found = replies_.find(request.path);
                reply = found != replies_.end() ? found->second : Reply{404, "no such page"};
            }
            // Sleeps 1 + 1 = 2 seconds against a client timeout of 1, so the client gives up
            // first.
            if (reply.stall)
                std::this_thread::sleep_for(std::chrono::seconds(ShortTimeoutSeconds + 1));
            r.status = reply.status;
            r.set_content(reply.body, reply.type.c_str());
        });
        // Binding comes before the thread starts, so port_ is already known when url() builds
        // addresses from it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the server loop to run, so that the first request and the later stop() both
        // meet a running server.
        while (!server_.is_running())
            std::this_thread::yield();
        setenv(WebService::EndpointVariable, url("/verify?").c_str(), 1);
        listeners_.push_back(listen(WebService::ConfigDoneEvent));
        listeners_.push_back(listen(WebService::PromoteImageDoneEvent));
        listeners_.push_back(listen(WebService::EventImageDoneEvent));
    }
    void TearDown() override {
        // The listeners capture this and the dispatcher outlives the fixture, so they have to be
        // removed here.
        for (auto* listener : listeners_)
            stage::Director::getInstance().getEventDispatcher()->removeEventListener(listener);
        // stop() ends the loop in the thread. Without it join() would wait forever, and destroying
        // a thread that was not joined would end the program.
        server_.stop();
        thread_.join();
        unsetenv(WebService::EndpointVariable);
        unsetenv("THIRTEEN_DATA_DIR");
        // No frame runs here: release what the frame's pool still holds.
        stage::AutoreleasePool::getInstance().clear();
        WebService::getInstance().setTimeoutSeconds(WebService::RequestTimeoutSeconds);
        Config::getInstance().clear();
        stage::Log::setSink(previousSink_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void reply(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier reply for the same path, so a test can change the answer between two
        // requests.
        replies_[path] = std::move(reply);
    }
    // Until the worker is idle and the main thread took every answer; a
    // download started by an answer is waited for too.
    static void settle() {
        // One pass is not enough: the first delivers the configuration answer, the second can
        // deliver a download which that answer started, and the third leaves room for one more
        // such step.
        for (int round = 0; round < 3; ++round) {
            stage::HttpClient::getInstance().waitIdle();
            stage::Director::getInstance().getScheduler()->update(0);
        }
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    static std::string makePng() {
        stage::testing::TemporaryFolder folder;
        std::vector<std::uint8_t> pixels(8 * 8 * 4, 180);
        // The reference that comes with new is given up on the next line, which leaves the RefPtr
        // as the owner.
        stage::RefPtr<stage::Image> image(new stage::Image());
        image->release();
        image->initWithRawData(pixels.data(), 8, 8, false);
        const std::string path = folder.file("picture.png");
        image->saveToPNG(path);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    stage::testing::TemporaryFolder data_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards replies_, requests_, queries_ and headers_, which the handler uses while the test may
    // be running.
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::vector<httplib::Params> queries_;
    std::vector<std::string> headers_;
    std::string png_;
    std::vector<std::string> logs_;
    std::map<std::string, std::vector<int>> events_;  // event name -> ids (0 without data)

private:
    stage::EventListener* listen(const std::string& name) {
        return stage::Director::getInstance().getEventDispatcher()->addCustomEventListener(
            name, [this, name](stage::EventCustom* event) {
                // The picture events carry a pointer to the campaign's id. An event without data
                // is recorded as 0, so it still counts.
                const auto* id = static_cast<const int*>(event->getUserData());
                events_[name].push_back(id ? *id : 0);
            });
    }

    std::vector<stage::EventListener*> listeners_;
    stage::Log::Sink previousSink_;
};

}  // namespace lanterra::testing
