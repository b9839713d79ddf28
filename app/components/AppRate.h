#pragma once
// The player's answer to the rating prompt, stored as its number (data id 23).
namespace lanterra {

enum class AppRate : int { NotAnswered = 0, Rated = 1, RemindLater = 2, Declined = 3 };

}  // namespace lanterra
