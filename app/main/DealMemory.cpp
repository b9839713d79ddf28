/*
 * Logs the resident memory that Linux reports under /proc against deal numbers. The count of lines
 * already written is the only progress kept, and comparing it with the finished deals tells which
 * lines are due.
 */
#include "app/main/DealMemory.h"

#include <unistd.h>

namespace lanterra {
namespace {

// The second field of statm counts pages: 25600 pages of 4096 bytes give 100.0. An unreadable file
// gives 0.
double residentMegabytes() {
    long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return 0;
    }
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
                      (1024.0 * 1024.0)
                : 0;
}

}  // namespace

std::unique_ptr<DealMemory> DealMemory::open(const std::string& file, std::string& error) {
    std::unique_ptr<DealMemory> memory(new DealMemory);
    memory->out_ = std::fopen(file.c_str(), "w");
    if (memory->out_ == nullptr) {
        error = "cannot write the memory per deal to " + file;
        return nullptr;
    }
    return memory;
}

DealMemory::~DealMemory() {
    if (out_ != nullptr) {
        std::fclose(out_);
    }
}

void DealMemory::afterFrame(int dealsFinished) {
    if (dealsFinished <= written_) {
        return;
    }
    const double resident = residentMegabytes();
    while (written_ < dealsFinished) {
        std::fprintf(out_, "%d %.1f\n", ++written_, resident);
    }
    std::fflush(out_);
}

}  // namespace lanterra
