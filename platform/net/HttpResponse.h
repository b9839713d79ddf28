#pragma once
// The answer to a request: whether a response arrived, its status code and
// body, the transfer error otherwise, and room for work done on the worker.
#include <any>
#include <string>

namespace stage {

class HttpResponse {
public:
    bool isSucceed() const { return succeed_; }
    long getResponseCode() const { return code_; }
    const std::string& getResponseData() const { return body_; }
    const std::string& getErrorBuffer() const { return error_; }
    const std::string& getTag() const { return tag_; }
    std::any& getUserData() { return userData_; }
    const std::any& getUserData() const { return userData_; }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { code_ = code; }
    void setResponseData(std::string body) { body_ = std::move(body); }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }
    void setTag(std::string tag) { tag_ = std::move(tag); }

private:
    bool succeed_ = false;
    long code_ = 0;
    std::string body_;
    std::string error_;
    std::string tag_;
    std::any userData_;
};

}  // namespace stage
