/*
 * Makes background sprites for the scene reader, handing each one the policy that the loader
 * itself was created with.
 */
#include "app/common/dialogs/BackgroundSpriteLoader.h"

#include "platform/core/base/Create.h"

namespace lanterra {

BackgroundSpriteLoader* BackgroundSpriteLoader::create(ResolutionPolicy policy) {
    return stage::makeAutoreleased<BackgroundSpriteLoader>(policy);
}

stage::Node* BackgroundSpriteLoader::createNode(stage::Node*, stage::SceneReader&) {
    return BackgroundSprite::create(policy_);
}

}  // namespace lanterra
