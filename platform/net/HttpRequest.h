#pragma once
// One HTTP GET: the address, header lines ("Name: value"), a tag for the
// caller and the callback that gets the answer on the main thread.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class HttpResponse;

struct HttpRequest {
    using Callback = std::function<void(const HttpResponse&)>;

    std::string url;
    std::vector<std::string> headers;
    std::string tag;
    long timeoutSeconds = 30;
    // An answer whose body grows past this many bytes is cut off and fails
    // (outside input must not fill the memory); 0 takes any size.
    std::size_t maxBodyBytes = 0;
    Callback callback;
    // Runs on the worker thread with the answer before it is handed over
    // (for decoding off the main thread); may be empty.
    std::function<void(HttpResponse&)> onWorker;
};

}  // namespace stage
