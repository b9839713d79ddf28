/*
 * Builds autoreleased scenes and sizes each one to the director's window size, read once when init
 * runs.
 */
#include "platform/core/scene/Scene.h"

#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"

namespace stage {

Scene* Scene::create() {
    auto* scene = makeAutoreleased<Scene>();
    scene->init();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace stage
