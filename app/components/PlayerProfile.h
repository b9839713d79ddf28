#pragma once
// Who sits at a seat: one of six fixed opponents, with an avatar picture
// and a name. The user's seat takes a profile too and is renamed on screen.
#include <array>
#include <string>

namespace lanterra {

class PlayerProfile {
public:
    PlayerProfile(unsigned index, const std::string& spriteFrameName, const std::string& name)
        : index_(index), spriteFrameName_(spriteFrameName), name_(name) {}
    PlayerProfile(const PlayerProfile&) = default;
    // A copy under another name.
    PlayerProfile(const PlayerProfile& other, const std::string& name) : PlayerProfile(other) {
        name_ = name;
    }
    PlayerProfile& operator=(const PlayerProfile&) = default;

    void setName(const std::string& name) { name_ = name; }
    unsigned getIndex() const { return index_; }
    const std::string& getSpriteFrameName() const { return spriteFrameName_; }
    const std::string& getName() const { return name_; }

    bool operator==(const PlayerProfile&) const = default;

    static const std::array<PlayerProfile, 6> AllProfiles;

private:
    unsigned index_;
    std::string spriteFrameName_;
    std::string name_;
};

// The string-table key of a profile's name ("player_name_0" ...), or "null"
// for a name that is none of the six.
std::string getMultilingualNameKey(const PlayerProfile& profile);

}  // namespace lanterra
