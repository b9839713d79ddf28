#pragma once
// Builds screens, dialogs and seats from their scene files with the shared
// node-loader library.
#include <string>

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace lanterra {

class SceneUtils {
public:
    static SceneUtils& getInstance();

    // The root node of the file's node graph (autoreleased), or null when the
    // file cannot be read or names an unknown class.
    stage::Node* openNode(const std::string& name) const;
    // A new scene holding that root node, or null like openNode.
    stage::Scene* openScene(const std::string& name) const;
};

}  // namespace lanterra
