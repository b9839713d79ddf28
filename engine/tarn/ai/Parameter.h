#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::tarn {

// The search budget of one computer move: four workers, each running
// floor(m^0.35) searches of m / searches milliseconds and at most 50000
// iterations (50010, in batches of 30).
struct Parameter {
    std::int64_t duration = 1;      // milliseconds for the whole move
    std::uint32_t threadCount = 4;  // workers searching at once
    std::uint32_t searchCount = 1;  // searches per worker
    std::uint32_t iterationCount = 50000;

    // A budget under a millisecond would run no search at all: it is raised
    // to one millisecond first.
    static Parameter forDuration(std::int64_t milliseconds) {
        Parameter parameter;
        parameter.duration = std::max<std::int64_t>(milliseconds, 1);
        parameter.searchCount =
            static_cast<std::uint32_t>(std::pow(static_cast<double>(parameter.duration), 0.35));
        return parameter;
    }
};

}  // namespace engine::tarn
