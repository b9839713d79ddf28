#pragma once
// --deal-memory: a line for every finished deal, its number and the resident
// memory of the process when it ended, in megabytes (a long run's memory per
// deal, for the soak benchmark).
#include <cstdio>
#include <memory>
#include <string>

namespace lanterra {

class DealMemory {
public:
    // Null with the reason in `error` when the file cannot be written.
    static std::unique_ptr<DealMemory> open(const std::string& file, std::string& error);
    ~DealMemory();
    DealMemory(const DealMemory&) = delete;
    DealMemory& operator=(const DealMemory&) = delete;

    // Called once a frame; writes a line for each deal finished since.
    void afterFrame(int dealsFinished);

private:
    DealMemory() = default;

    std::FILE* out_ = nullptr;
    int written_ = 0;
};

}  // namespace lanterra
