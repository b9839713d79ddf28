#pragma once
#include <cstdint>
#include <limits>

namespace engine::tarn {

// How the searches of one move play and decide.
enum class SearchStyle : std::uint8_t {
    // Uniformly random play-outs; the move most searches chose wins.
    Classic,
    // A flat search: every root move gets an equal share of the play-outs,
    // which the shedding play guides, each seat counts its own points, and
    // the move with the best mean over all searches wins.
    Expert,
};

// The search budget of one computer move: threadCount workers, each running
// searchCount determinised searches of at most iterationCount iterations
// (rounded up to batches of 30). The level fixes those numbers; the duration
// only bounds them, so a slow machine cuts a search short but a fast one
// never makes a level stronger.
struct Parameter {
    static constexpr std::int64_t kNoTimeLimit = std::numeric_limits<std::int64_t>::max();

    std::int64_t duration = 1;      // milliseconds for the whole move, at most
    std::uint32_t threadCount = 4;  // workers searching at once
    std::uint32_t searchCount = 1;  // searches per worker
    std::uint32_t iterationCount = 50000;
    SearchStyle style = SearchStyle::Classic;

    // The level's budget within a thinking time; a thinking time under a
    // millisecond is raised to one.
    static Parameter forLevel(int level, std::int64_t milliseconds);
};

}  // namespace engine::tarn
