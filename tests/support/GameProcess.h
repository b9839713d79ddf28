#pragma once
// Runs the built game as a player's machine would: a child process with its
// own data folder, arguments and environment, its exit status and what it
// wrote on stderr kept for the test.
#include <map>
#include <string>
#include <vector>

namespace thirteen::testing {

struct GameRun {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string err;  // what it wrote on stderr
};

class GameProcess {
public:
    // A fresh temporary folder becomes the game's data folder.
    GameProcess();
    ~GameProcess();

    const std::string& dataDir() const { return dataDir_; }
    // A path inside the temporary folder (beside the data folder).
    std::string file(const std::string& name) const;
    void setEnvironment(const std::string& name, const std::string& value) { env_[name] = value; }

    GameRun run(const std::vector<std::string>& arguments) const;
    // Starts the game without waiting; returns its process id.
    int start(const std::vector<std::string>& arguments) const;
    // Waits for a started game.
    static GameRun wait(int pid);

    static std::string readFile(const std::string& path);

private:
    std::string root_;
    std::string dataDir_;
    std::map<std::string, std::string> env_;
};

}  // namespace thirteen::testing
