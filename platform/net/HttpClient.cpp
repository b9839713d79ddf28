/*
 * Runs HTTP requests one after another on a worker thread. send queues a request and wakes run,
 * which performs it, lets onWorker see the answer and then hands the callback to the main thread.
 * The mutex guards the queue and the busy, stopping and cancelled flags, which cancelAll and the
 * destructor use to reach the worker.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/net/HttpResponse.h"

namespace stage {
namespace {

struct Body {
    std::string data;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// libcurl takes any return value below size * count as a failed write. With a limit of 1000 and
// 900 bytes held, a chunk of 200 makes 1100, so none of it is appended and the body stays at 900.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Body*>(target);
    if (body->limit != 0 && body->data.size() + size * count > body->limit) {
        body->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    body->data.append(data, size * count);
    return size * count;
}

// Runs one transfer to its end, or until `cancelled` says so; a wake-up of
// the multi handle ends the wait on the sockets early.
template <class Cancelled>
CURLcode transfer(CURLM* multi, CURL* curl, Cancelled&& cancelled) {
    constexpr int WaitMilliseconds = 1000;
    curl_multi_add_handle(multi, curl);
    // Stands when the loop ends by cancelling, since no finished message then replaces it.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0 && !cancelled()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) {
            // A wake-up sent before this call is not lost: libcurl makes the next poll return at
            // once.
            curl_multi_poll(multi, nullptr, 0, WaitMilliseconds, nullptr);
        }
    }
    int left = 0;
    // Read before the handle is removed, because removal discards its messages.
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
            result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, as run needs the multi handle.
    worker_ = std::thread([this] { run(); });
}

// The order matters: cancelling ends a stalled transfer, the flag lets run return, and the join
// makes sure nobody uses the multi handle when it is freed.
HttpClient::~HttpClient() {
    cancelAll();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void HttpClient::cancelAll() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    // The flag is set only for a request in flight; set while idle, it would end the next one.
    if (busy_) {
        cancelled_ = true;
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

bool HttpClient::isCancelled() {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

void HttpClient::send(HttpRequest request) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void HttpClient::waitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last request may still be running. Callbacks may still
    // be waiting in the scheduler when this returns.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void HttpClient::run() {
    for (;;) {
        HttpRequest request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so waitIdle cannot see an empty queue and an
            // idle worker in between.
            busy_ = true;
        }
        // Shared because the function given to the scheduler outlives this turn of the loop.
        auto response = std::make_shared<HttpResponse>();
        response->setTag(request.tag);
        perform(request, *response);
        if (!isCancelled()) {
            if (request.onWorker) {
                request.onWorker(*response);
            }
            auto callback = std::move(request.callback);
            Director::getInstance().getScheduler()->performFunctionInMainThread(
                [callback, response] {
                    if (callback) {
                        callback(*response);
                    }
                });
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            // Cleared together with busy_, so a cancel meant for this request cannot reach the
            // next.
            cancelled_ = false;
        }
        idle_.notify_all();
    }
}

void HttpClient::perform(const HttpRequest& request, HttpResponse& response) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.setErrorBuffer("no transfer handle");
        return;
    }
    Body body;
    body.limit = request.maxBodyBytes;
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers) {
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // libcurl keeps the pointer and copies nothing, so the list is freed only after the transfer.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A redirect never leads to a local file or another scheme.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Without this libcurl may use signals for time-outs, which does not go with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    // Each request stands alone: no connection is kept open for the next.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    const CURLcode result =
        transfer(static_cast<CURLM*>(multi_), curl, [this] { return isCancelled(); });
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.setResponseCode(code);
    response.setResponseData(std::move(body.data));
    // Success means the transfer completed: a 404 succeeds too, with its code in the response.
    response.setSucceed(result == CURLE_OK);
    // Tested first, or the caller would read only of a write error.
    if (body.tooLarge) {
        response.setErrorBuffer("answer larger than " + std::to_string(body.limit) + " bytes");
    } else if (result != CURLE_OK) {
        response.setErrorBuffer(error[0] ? error : curl_easy_strerror(result));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

}  // namespace stage
