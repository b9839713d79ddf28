#pragma once
// Builds a node graph from a scene file (JSON, resources/scenes/README.md):
// per node a class name looked up in the loader library, typed properties
// handed to the loader in file order, children, and an optional member
// name. Member names and callback blocks are resolved by the owner object
// (or the file's root node), through the reader callbacks it implements.
// Problems are logged with the file, the node path and the property; a
// node of an unknown class is left out with its subtree; nothing throws,
// whatever the file holds (wrong JSON types, nesting past
// SceneJson::MaxNodeDepth levels of nodes).
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/base/Ref.h"
#include "platform/reader/SceneJson.h"

namespace stage {

class Node;
class NodeLoader;
class NodeLoaderLibrary;

class SceneReader : public Ref {
public:
    static constexpr const char* DefaultScenesRoot = "scenes/";

    explicit SceneReader(NodeLoaderLibrary& library) : library_(library) {}

    // The root node (autoreleased), or null when the file is missing or not a scene.
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner = nullptr);
    Node* readNodeGraphFromString(const std::string& text, Ref* owner = nullptr,
                                  const std::string& file = "<text>");

    void setScenesRootPath(const std::string& root) { scenesRoot_ = root; }
    const std::string& getScenesRootPath() const { return scenesRoot_; }
    // Loads a sprite sheet once per reader (scenes root first, then the search paths).
    void loadSpriteSheet(const std::string& sheet);
    bool isSpriteSheetLoaded(const std::string& sheet) const { return sheets_.count(sheet) != 0; }

    Ref* getOwner() const { return owner_; }
    Node* getRoot() const { return root_; }
    // Logs a problem at the node and property being read.
    void report(const std::string& problem);
    const std::vector<std::string>& getProblems() const { return problems_; }

private:
    Node* readNode(const nlohmann::json& description, Node* parent, const std::string& path);
    void readProperties(const nlohmann::json& description, NodeLoader* loader, Node* node,
                        Node* parent);
    void readChildren(const nlohmann::json& description, Node* node, const std::string& path);
    void readMember(const nlohmann::json& description, Node* node);
    void readProperty(const SceneJson::Property& property, NodeLoader* loader, Node* node,
                      Node* parent);
    void readCustomProperty(const SceneJson::Property& property, Node* node);
    Ref* targetOf(bool root) const;
    Ref* memberTargetOf(const std::string& target) const;

    NodeLoaderLibrary& library_;
    std::string scenesRoot_ = DefaultScenesRoot;
    std::set<std::string> sheets_;
    Ref* owner_ = nullptr;
    Node* root_ = nullptr;
    std::vector<Node*> reading_;  // the node being read and those enclosing it
    std::string file_;
    std::string path_;
    std::string property_;
    std::vector<std::string> problems_;
};

}  // namespace stage
