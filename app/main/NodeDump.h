#pragma once
// The running scene as JSON, the way checks outside the program see the
// game: {"scene": root class, "dialogs": [open dialogs, bottom first],
// "nodes": [{"path", "class", "name", "member", "visible", "x", "y", "w",
// "h", "text", "enabled", ...}]}. Boxes are world bounding boxes in design
// points; nodes that describe themselves add their own members.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace lanterra {

class NodeDump {
public:
    // "SettingsDialog" for lanterra::SettingsDialog.
    static std::string className(const stage::Node& node);
    static nlohmann::json dump(stage::Scene* scene);
    // False (and a line on stderr) when the file cannot be written.
    static bool write(stage::Scene* scene, const std::string& file);

    // Calls `visit` on every node below `root` with its entry, depth first
    // in child order; stops early when `visit` returns false.
    static void walk(stage::Node* root,
                     const std::function<bool(stage::Node*, const nlohmann::json&)>& visit);
};

}  // namespace lanterra
