/*
 * Downloads pictures from a small HTTP server that runs on its own thread inside the test, and
 * checks what reaches the callback and the texture cache. Each test starts a download, then calls
 * settle() to wait for the worker and deliver its answer on the test's thread. A picture already
 * in the cache needs no such step.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "gx/image/Download.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"

namespace {

// A local server that answers a PNG, a GIF and a 404.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The PNG is written by the image class and read back as bytes, which gives the server a
        // real file to send. This happens before the server thread starts, as its handler reads
        // the same string.
        const std::string path = testing::TempDir() + "/download-test.png";
        std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        stage::RefPtr<stage::Image> image(new stage::Image());
        image->release();
        image->initWithRawData(pixels.data(), 4, 4, false);
        ASSERT_TRUE(image->saveToPNG(path));
        std::ifstream in(path, std::ios::binary);
        png_.assign(std::istreambuf_iterator<char>(in), {});
        server_.Get("/card.png", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(png_, "image/png");
        });
        server_.Get("/anim.gif", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("GIF89a-not-really", "image/gif");
        });
        // Binding to any free port avoids clashes with other programs, and binding before the
        // thread starts makes the port number known here.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait, a request or the stop() in TearDown could come before the server is
        // listening.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    void TearDown() override {
        // Stopping makes the listening call return. Joining first would wait for a thread that
        // never ends.
        server_.stop();
        thread_.join();
        stage::TextureCache::getInstance().removeAllTextures();
        // Only the scheduler runs here, no frame: release what the frame's pool still holds.
        stage::AutoreleasePool::getInstance().clear();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Lets the worker finish and the main thread take its answer.
    static void settle() {
        // The order matters: the answer exists only once the worker is idle, and the scheduler
        // update then runs the callback.
        stage::HttpClient::getInstance().waitIdle();
        stage::Director::getInstance().getScheduler()->update(0);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string png_;
};

TEST_F(DownloadTest, PicturesLandInTheCacheAndComeFromItNextTime) {
    stage::Texture2D* first = nullptr;
    int calls = 0;
    gx::downloadImage(url("/card.png"), [&](stage::Texture2D* t) {
        first = t;
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    settle();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 4);
    stage::Texture2D* second = nullptr;
    gx::downloadImage(url("/card.png"), [&](stage::Texture2D* t) { second = t; });
    // No settle() is needed here: a cached picture is handed over before downloadImage returns.
    EXPECT_EQ(second, first);
}

TEST_F(DownloadTest, GifsMissingPagesAndDeadHostsCallBackWithNull) {
    struct Case {
        const char* reason;
        // Held as a string because url() returns a temporary, which a plain pointer would outlive.
        std::string url;
    };
    const Case cases[] = {
        {"GIF pictures are refused", url("/anim.gif")},
        {"status 404", url("/missing.png")},
        {"nobody listens", "http://127.0.0.1:1/card.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        bool called = false;
        // A non-null marker that is never dereferenced. It proves that the callback really passed
        // null and did not just leave the variable alone.
        stage::Texture2D* texture = reinterpret_cast<stage::Texture2D*>(1);
        gx::downloadImage(c.url, [&](stage::Texture2D* t) {
            called = true;
            texture = t;
        });
        settle();
        EXPECT_TRUE(called);
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(stage::TextureCache::getInstance().getTextureForKey(c.url), nullptr);
    }
}

}  // namespace
