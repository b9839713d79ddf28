/*
 * Maps a profile's name back to its place in the fixed table, so a profile renamed to something
 * else gets no numbered key.
 */
#include "app/components/PlayerProfile.h"

namespace lanterra {

const std::array<PlayerProfile, 6> PlayerProfile::AllProfiles = {
    PlayerProfile(0, "avatar-1.png", "Khang"), PlayerProfile(1, "avatar-2.png", "Nam"),
    PlayerProfile(2, "avatar-3.png", "Duy"),   PlayerProfile(3, "avatar-4.png", "Quang"),
    PlayerProfile(4, "avatar-5.png", "Huy"),   PlayerProfile(5, "avatar-6.png", "Linh"),
};

std::string getMultilingualNameKey(const PlayerProfile& profile) {
    // The profile's own index is ignored: "Duy" gives "player_name_2" whatever getIndex returns.
    for (const auto& known : PlayerProfile::AllProfiles) {
        if (known.getName() == profile.getName())
            return "player_name_" + std::to_string(known.getIndex());
    }
    return "null";
}

}  // namespace lanterra
