#pragma once
// The scene-file classes of the cards and the seats: "CardSprite",
// "CardSpriteCollection", "AvatarSprite", "PointsLabel", "UserPlayer" (with
// the scoring mode) and the computer seats "BottomPlayer", "RightPlayer",
// "TopPlayer" and "LeftPlayer" (seat indices 0 to 3, with the mode). Each
// seat has its own scene file of that name under "game-scene/".
#include <string>

#include "engine/tarn/Types.h"

namespace stage {
class NodeLoaderLibrary;
}

namespace lanterra {

class AiPlayer;
class UserPlayer;

void registerSeatLoaders(stage::NodeLoaderLibrary& library,
                         engine::tarn::PointMode mode = engine::tarn::PointMode::Casino);

// "BottomPlayer" ... "LeftPlayer" for seats 0 to 3; empty for others.
std::string getSeatClassName(unsigned seat);
// "game-scene/RightPlayer.json" ...
std::string getSeatFileName(const std::string& className);

// Builds a seat from its scene file with the shared loader library, whose
// seat classes then make seats of this mode. Null when the file is missing
// or broken (the reader says why).
AiPlayer* openAiPlayer(unsigned seat, engine::tarn::PointMode mode);
UserPlayer* openUserPlayer(engine::tarn::PointMode mode);

}  // namespace lanterra
