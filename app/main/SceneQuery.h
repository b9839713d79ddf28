#pragma once
// Finds nodes of the running scene the way scripts name them: by name,
// member name or dump path, and the user's cards by their face.
#include <optional>
#include <string>

#include "platform/core/base/Vec2.h"

namespace lanterra {

class SceneQuery {
public:
    // The centre of the first visible node called `name`.
    static std::optional<stage::Vec2> findNode(const std::string& name);
    // A point of the user's card `card` (in the game's text) that no card
    // drawn over it covers.
    static std::optional<stage::Vec2> findUserCard(const std::string& card);
};

}  // namespace lanterra
