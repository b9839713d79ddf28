/*
 * Reads a scene file into a node tree and, in openScene, puts that tree into a new scene. Each
 * call makes its own reader, so calls share only the node-loader library.
 */
#include "app/widgets/SceneUtils.h"

#include "platform/core/scene/Scene.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"

namespace lanterra {

SceneUtils& SceneUtils::getInstance() {
    static SceneUtils instance;
    return instance;
}

stage::Node* SceneUtils::openNode(const std::string& name) const {
    stage::RefPtr<stage::SceneReader> reader(
        new stage::SceneReader(stage::NodeLoaderLibrary::getInstance()));
    // Gives up the reference that came from new, so the RefPtr alone keeps the reader alive until
    // the return.
    reader->release();
    return reader->readNodeGraphFromFile(name);
}

stage::Scene* SceneUtils::openScene(const std::string& name) const {
    stage::Node* root = openNode(name);
    // Tested first, so a failed read creates no empty scene.
    if (root == nullptr)
        return nullptr;
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(root);
    return scene;
}

}  // namespace lanterra
