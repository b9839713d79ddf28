#include "GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef THIRTEEN_GAME_BINARY
#error "THIRTEEN_GAME_BINARY names the built game"
#endif

namespace thirteen::testing {

GameProcess::GameProcess() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "thirteen-game-XXXXXX").string();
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
    const std::string errFile = file("stderr.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : env_) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string binary = THIRTEEN_GAME_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

GameRun GameProcess::wait(int pid) {
    GameRun result;
    int status = 0;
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
