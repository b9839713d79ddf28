/*
 * Runs the current program again as a child with other arguments and reads its standard output
 * through a pipe.
 */
#include "tools/cli/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace thirteen::cli {

ChildProcess::ChildProcess(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    // argv needs writable strings; the copies are complete before their pointers are taken and
    // outlive the spawn.
    std::vector<std::string> copies = args;
    for (auto& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read would never report the end of the output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    // Closing first keeps a child stuck on a full pipe from blocking the wait.
    if (output_ >= 0)
        close(output_);
    wait();
}

bool ChildProcess::readLines(std::vector<std::string>& lines) {
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    // A read can end mid-line: "ab\ncd" yields "ab" and keeps "cd" for the next call.
    partial_.append(buffer, static_cast<std::size_t>(count));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        lines.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
    return true;
}

int ChildProcess::wait() {
    if (pid_ <= 0)
        return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Forgetting the pid makes a second wait, such as the destructor's, return -1 at once.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace thirteen::cli
