#pragma once
// Who sits at a seat: the seat keeps its own copy of the profile.
#include <optional>

#include "app/components/PlayerProfile.h"

namespace lanterra {

class PlayerProtocol {
public:
    virtual ~PlayerProtocol() = default;
    virtual void setProfile(const PlayerProfile& profile) = 0;
    const std::optional<PlayerProfile>& getProfile() const { return profile_; }

protected:
    void storeProfile(const PlayerProfile& profile) { profile_ = profile; }

private:
    std::optional<PlayerProfile> profile_;
};

}  // namespace lanterra
