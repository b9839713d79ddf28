// The benchmarks of the whole game run our programs as child processes, each
// in a data folder of its own and with the sound silenced, and read what the
// kernel measured of them when they end.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace thirteen::bench {

struct ChildEnd {
    bool ok = false;               // exited with status 0
    double residentMegabytes = 0;  // the peak the child reached
};

// A fresh folder under the temporary directory, named after the benchmark.
std::string makeTemporaryFolder(const std::string& name);

// Starts the program (the first word of the command) with THIRTEEN_DATA_DIR
// set to the data folder.
pid_t startChild(const std::string& dataDir, const std::vector<std::string>& command);

ChildEnd waitForChild(pid_t pid);

ChildEnd runChild(const std::string& dataDir, const std::vector<std::string>& command);

}  // namespace thirteen::bench
