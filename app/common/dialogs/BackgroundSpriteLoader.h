#pragma once
// "BackgroundSprite": a sprite's properties, made with the policy the game
// registers it with.
#include "app/common/dialogs/BackgroundSprite.h"
#include "platform/reader/SpriteLoader.h"

namespace lanterra {

class BackgroundSpriteLoader : public stage::SpriteLoader {
public:
    static BackgroundSpriteLoader* create(ResolutionPolicy policy);

    explicit BackgroundSpriteLoader(ResolutionPolicy policy) : policy_(policy) {}
    stage::Node* createNode(stage::Node* parent, stage::SceneReader& reader) override;

private:
    ResolutionPolicy policy_;
};

}  // namespace lanterra
