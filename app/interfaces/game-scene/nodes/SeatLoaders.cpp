/*
 * Tells the scene reader how to build the card and seat classes, and opens a seat from its own
 * file. The scoring mode is built into the seat loaders, not passed to the reader, so each opening
 * registers the loaders again with its mode before reading. The seat names serve both as class
 * names in the library and as file names.
 */
#include "app/interfaces/game-scene/nodes/SeatLoaders.h"

#include <array>

#include "app/interfaces/game-scene/cards/CardSpriteCollection.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"
#include "app/interfaces/game-scene/nodes/PointsLabel.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "app/interfaces/game-scene/table/FinishingAnimation.h"
#include "app/widgets/SceneLoader.h"
#include "app/widgets/SceneUtils.h"
#include "gx/loader/NodeV3Loader.h"
#include "gx/loader/UiTextLoader.h"
#include "gx/loader/UiWidgetLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"

namespace lanterra {

// These specialisations match each class to the loader for its kind of node: plain node, text or
// widget. They must stay ahead of the first use of SceneLoader for the class, since a template
// cannot be specialised after it has been instantiated.
template <>
struct SceneLoaderBase<CardSprite> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<CardSpriteCollection> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<AvatarSprite> {
    using type = gx::NodeV3Loader;
};
template <>
struct SceneLoaderBase<PointsLabel> {
    using type = gx::UiTextLoader;
};
template <>
struct SceneLoaderBase<AiPlayer> {
    using type = gx::UiWidgetLoader;
};
template <>
struct SceneLoaderBase<UserPlayer> {
    using type = gx::UiWidgetLoader;
};

namespace {

// The index is the seat number, so the order matters: 1 is "RightPlayer".
constexpr std::array<const char*, 4> SeatClassNames = {"BottomPlayer", "RightPlayer", "TopPlayer",
                                                       "LeftPlayer"};

template <class Seat>
Seat* openSeat(const std::string& className, engine::tarn::PointMode mode) {
    // Registration comes first: the reader would otherwise build the seat with whatever mode was
    // registered before.
    registerSeatLoaders(stage::NodeLoaderLibrary::getInstance(), mode);
    // The cast gives null when the file's root is of another class, as well as when nothing was
    // opened.
    return dynamic_cast<Seat*>(SceneUtils::getInstance().openNode(getSeatFileName(className)));
}

}  // namespace

void registerSeatLoaders(stage::NodeLoaderLibrary& library, engine::tarn::PointMode mode) {
    library.registerNodeLoader("CardSprite", SceneLoader<CardSprite>::loader());
    library.registerNodeLoader("CardSpriteCollection", SceneLoader<CardSpriteCollection>::loader());
    library.registerNodeLoader("AvatarSprite", SceneLoader<AvatarSprite>::loader());
    library.registerNodeLoader("PointsLabel", SceneLoader<PointsLabel>::loader());
    // The computer seats wear it.
    library.registerNodeLoader("FinishingAnimation",
                               gx::GenericLoader<FinishingAnimation, gx::NodeV3Loader>::loader());
    library.registerNodeLoader("UserPlayer", SceneLoader<UserPlayer>::loader(mode));
    // One class serves four names; the loader carries the seat number that tells them apart.
    for (unsigned seat = 0; seat < SeatClassNames.size(); ++seat)
        library.registerNodeLoader(SeatClassNames[seat], SceneLoader<AiPlayer>::loader(seat, mode));
}

std::string getSeatClassName(unsigned seat) {
    return seat < SeatClassNames.size() ? SeatClassNames[seat] : "";
}

std::string getSeatFileName(const std::string& className) {
    return "game-scene/" + className + ".json";
}

AiPlayer* openAiPlayer(unsigned seat, engine::tarn::PointMode mode) {
    const std::string name = getSeatClassName(seat);
    // A seat of 4 or more has no name, so it returns null before any loader is registered or file
    // opened.
    return name.empty() ? nullptr : openSeat<AiPlayer>(name, mode);
}

UserPlayer* openUserPlayer(engine::tarn::PointMode mode) {
    return openSeat<UserPlayer>("UserPlayer", mode);
}

}  // namespace lanterra
