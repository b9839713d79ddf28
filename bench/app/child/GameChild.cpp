/*
 * Runs a program as a child process with its own data folder and reports whether it succeeded and
 * its peak memory. A caller that uses startChild directly has to pass the pid to waitForChild, or
 * the ended child stays a zombie.
 */
#include "GameChild.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace thirteen::bench {

std::string makeTemporaryFolder(const std::string& name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("thirteen-" + name + "-XXXXXX")).string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    return mkdtemp(pattern.data());
}

pid_t startChild(const std::string& dataDir, const std::vector<std::string>& command) {
    // The benchmark programs have one thread, so the child may still set its
    // environment between the fork and the exec.
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("THIRTEEN_DATA_DIR", dataDir.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers inherited from the parent,
        // and the nonzero code makes waitForChild report a failure.
        _exit(127);
    }
    return pid;
}

ChildEnd waitForChild(pid_t pid) {
    int status = 0;
    rusage usage{};
    ChildEnd end;
    if (wait4(pid, &status, 0, &usage) != pid)
        return end;
    // A child ended by a signal has no exit status and counts as failed.
    end.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Linux reports ru_maxrss in kilobytes, so 51200 becomes 50.
    end.residentMegabytes = usage.ru_maxrss / 1024.0;
    return end;
}

ChildEnd runChild(const std::string& dataDir, const std::vector<std::string>& command) {
    return waitForChild(startChild(dataDir, command));
}

}  // namespace thirteen::bench
