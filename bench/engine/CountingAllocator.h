#pragma once
// Counts every heap allocation of the process, so a benchmark can show that
// a hot path allocates nothing.
#include <cstdint>

namespace thirteen::bench {

std::uint64_t allocationCount();

}  // namespace thirteen::bench
