/*
 * Runs the game binary in a child process that has its own temporary folder and an environment
 * made of the parent's variables plus overrides. The constructor makes the folder and the first
 * overrides, start() forks and executes, wait() reaps the child, and run() chains both before
 * reading the child's stderr back. Every start() truncates the same stderr.txt, so with several
 * starts the file belongs to the latest one.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#ifndef THIRTEEN_GAME_BINARY
#error "THIRTEEN_GAME_BINARY names the built game"
#endif

namespace thirteen::testing {

GameProcess::GameProcess() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "thirteen-game-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX in place, so it needs the mutable buffer of
    // pattern.
    root_ = mkdtemp(pattern.data());
    dataDir_ = root_ + "/data";
    std::filesystem::create_directories(dataDir_);
    env_["THIRTEEN_DATA_DIR"] = dataDir_;
    env_["SDL_AUDIODRIVER"] = "dummy";
}

GameProcess::~GameProcess() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string GameProcess::file(const std::string& name) const {
    return root_ + "/" + name;
}

int GameProcess::start(const std::vector<std::string>& arguments) const {
    // Everything the child needs is made before the fork: the child of a
    // process with threads (a test's local server) may only call
    // async-signal-safe functions until exec, and an allocation can wait for
    // ever on a lock another thread held at the fork.
    const std::string errFile = file("stderr.txt");
    std::string binary = THIRTEEN_GAME_BINARY;
    std::vector<std::string> copies = arguments;
    // These pointers aim into binary and copies, so neither may be changed or destroyed before
    // execve.
    std::vector<char*> argv{binary.data()};
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // The split is at the first equals sign: A=b=c gives the name A and the value b=c.
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] =
            equals == std::string::npos ? std::string() : text.substr(equals + 1);
    }
    // Overrides go in after the inherited variables, so an override replaces a variable of the
    // same name.
    for (const auto& [name, value] : env_) {
        variables[name] = value;
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) {
        entries.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        execve(binary.c_str(), argv.data(), envp.data());
        // Reached when execve fails. _exit skips the exit handlers and stream buffers copied from
        // the parent.
        _exit(127);
    }
    return pid;
}

GameRun GameProcess::wait(int pid) {
    GameRun result;
    int status = 0;
    // A child ended by a signal fails WIFEXITED, so the result keeps its status of -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

GameRun GameProcess::run(const std::vector<std::string>& arguments) const {
    GameRun result = wait(start(arguments));
    result.err = readFile(file("stderr.txt"));
    return result;
}

std::string GameProcess::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace thirteen::testing
