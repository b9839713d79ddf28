#pragma once
// A copy of this program run with other arguments, its standard output read
// line by line. No shell is involved: the arguments go to the child as they are.
#include <sys/types.h>

#include <string>
#include <vector>

namespace thirteen::cli {

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    int outputDescriptor() const { return output_; }
    // Reads what is there; returns the complete lines, false once the output ended.
    bool readLines(std::vector<std::string>& lines);
    // Waits for the child; its exit status.
    int wait();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string partial_;
};

}  // namespace thirteen::cli
