#pragma once

namespace engine::tarn {

// The generator's modes: the pruned one the computer seats and the search use,
// the complete one the human seat's selection aids use, and the finder they share.
struct find_optimized_tag {};
struct find_all_tag {};
struct find_tag {};

}  // namespace engine::tarn
