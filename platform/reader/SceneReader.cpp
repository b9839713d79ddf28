#include "platform/reader/SceneReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Node.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/PropertyParser.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/render/SpriteFrameCache.h"

namespace stage {

using nlohmann::json;

void SceneReader::report(const std::string& problem) {
    std::string line = file_ + ": " + path_;
    if (!property_.empty()) {
        line += ": property \"" + property_ + "\"";
    }
    line += ": " + problem;
    problems_.push_back(line);
    Log::write(LogLevel::Warning, "scene", line);
}

Node* SceneReader::readNodeGraphFromFile(const std::string& file, Ref* owner) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(scenesRoot_ + file);
    if (path.empty()) {
        path = files.fullPathForFilename(file);
    }
    auto text = path.empty() ? std::nullopt : FileUtils::readFile(path);
    if (!text) {
        file_ = file;
        path_ = "-";
        property_.clear();
        report("no such scene file");
        return nullptr;
    }
    return readNodeGraphFromString(*text, owner, file);
}

Node* SceneReader::readNodeGraphFromString(const std::string& text, Ref* owner,
                                           const std::string& file) {
    file_ = file;
    path_ = "-";
    property_.clear();
    owner_ = owner;
    root_ = nullptr;
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("root") ||
        !document["root"].is_object()) {
        report("not a scene file (a JSON object with a \"root\" node)");
        return nullptr;
    }
    return readNode(document["root"], nullptr, "root");
}

Ref* SceneReader::targetOf(bool root) const {
    // Without an owner the file's root node answers for it.
    return root || owner_ == nullptr ? static_cast<Ref*>(root_) : owner_;
}

Ref* SceneReader::memberTargetOf(const std::string& target) const {
    if (target != "parent")
        return targetOf(target == "root");
    // The node being read is the last one on the stack; its enclosing nodes
    // are not linked as parents yet, so the stack is what knows them.
    for (std::size_t i = reading_.size() - 1; i-- > 0;) {
        if (dynamic_cast<MemberVariableAssigner*>(reading_[i]) != nullptr)
            return reading_[i];
    }
    return targetOf(false);
}

void SceneReader::loadSpriteSheet(const std::string& sheet) {
    if (isSpriteSheetLoaded(sheet)) {
        return;
    }
    auto& cache = SpriteFrameCache::getInstance();
    const std::string local = scenesRoot_ + sheet;
    if (!cache.isSpriteFramesWithFileLoaded(local) && !cache.isSpriteFramesWithFileLoaded(sheet) &&
        !(FileUtils::getInstance().isFileExist(local) && cache.addSpriteFramesWithFile(local)) &&
        !cache.addSpriteFramesWithFile(sheet)) {
        report("sprite sheet \"" + sheet + "\" cannot be loaded");
    }
    sheets_.insert(sheet);
}

Node* SceneReader::readNode(const json& description, Node* parent, const std::string& path) {
    path_ = path;
    property_.clear();
    const std::string className = description.value("class", std::string());
    NodeLoader* loader = library_.getNodeLoader(className);
    if (loader == nullptr) {
        report("unknown class \"" + className + "\"");
        return nullptr;
    }
    Node* node = loader->createNode(parent, *this);
    if (node == nullptr) {
        report("class \"" + className + "\" made no node");
        return nullptr;
    }
    if (root_ == nullptr) {
        root_ = node;
    }
    reading_.push_back(node);
    if (description.contains("name") && description["name"].is_string()) {
        node->setName(description["name"].get<std::string>());
    }
    if (description.contains("properties") && description["properties"].is_array()) {
        for (const json& property : description["properties"]) {
            readProperty(property, loader, node, parent);
        }
    }
    if (description.contains("customProperties") && description["customProperties"].is_array()) {
        for (const json& property : description["customProperties"]) {
            readCustomProperty(property, node);
        }
    }
    property_.clear();
    if (description.contains("children") && description["children"].is_array()) {
        int index = 0;
        for (const json& child : description["children"]) {
            const std::string label =
                child.is_object() ? child.value("name", child.value("class", "?")) : "?";
            Node* made =
                child.is_object()
                    ? readNode(child, node, path + "/" + std::to_string(index) + ":" + label)
                    : nullptr;
            if (made != nullptr) {
                node->addChild(made);
            }
            ++index;
            path_ = path;
        }
    }
    property_.clear();
    if (description.contains("member") && description["member"].is_string()) {
        const std::string member = description["member"].get<std::string>();
        node->setMemberName(member);
        Ref* target = memberTargetOf(description.value("memberTarget", std::string("owner")));
        auto* assigner = dynamic_cast<MemberVariableAssigner*>(target);
        if (assigner == nullptr || !assigner->onAssignCCBMemberVariable(target, member, node)) {
            report("member \"" + member + "\" is not taken");
        }
    }
    reading_.pop_back();
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
        listener->onNodeLoaded(node, loader);
    }
    return node;
}

void SceneReader::readCustomProperty(const json& property, Node* node) {
    property_ = property.is_object() ? property.value("name", std::string()) : std::string();
    PropertyType type;
    const std::string typeName =
        property.is_object() ? property.value("type", std::string()) : std::string();
    PropertyData data;
    std::string why;
    if (property_.empty() || !parsePropertyType(typeName, type)) {
        report("unknown property type \"" + typeName + "\"");
        return;
    }
    if (!PropertyParser::parse(property.contains("value") ? property["value"] : json(), type, data,
                               why)) {
        report(why);
        return;
    }
    Ref* target =
        dynamic_cast<MemberVariableAssigner*>(node) ? static_cast<Ref*>(node) : targetOf(false);
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target)) {
        assigner->onAssignCCBCustomProperty(target, property_, data);
    }
}

void SceneReader::readProperty(const json& property, NodeLoader* loader, Node* node, Node* parent) {
    property_ = property.is_object() ? property.value("name", std::string()) : std::string();
    PropertyType type;
    const std::string typeName =
        property.is_object() ? property.value("type", std::string()) : std::string();
    if (property_.empty() || !parsePropertyType(typeName, type)) {
        report("unknown property type \"" + typeName + "\"");
        return;
    }
    PropertyData data;
    std::string why;
    if (!PropertyParser::parse(property.contains("value") ? property["value"] : json(), type, data,
                               why)) {
        report(why);
        return;
    }
    const std::string& name = property_;
    switch (type) {
        case PropertyType::Check:
            loader->onHandlePropTypeCheck(node, parent, name, std::get<bool>(data), *this);
            break;
        case PropertyType::Colour:
            loader->onHandlePropTypeColor3(node, parent, name, std::get<Color3B>(data), *this);
            break;
        case PropertyType::Byte:
            loader->onHandlePropTypeByte(node, parent, name, std::get<std::uint8_t>(data), *this);
            break;
        case PropertyType::Integer:
            loader->onHandlePropTypeInteger(node, parent, name, std::get<int>(data), *this);
            break;
        case PropertyType::LabelledInteger:
            loader->onHandlePropTypeIntegerLabeled(node, parent, name, std::get<int>(data), *this);
            break;
        case PropertyType::Float:
            loader->onHandlePropTypeFloat(node, parent, name, std::get<float>(data), *this);
            break;
        case PropertyType::ScaledFloat:
            loader->onHandlePropTypeFloatScale(node, parent, name, std::get<float>(data), *this);
            break;
        case PropertyType::Point:
            loader->onHandlePropTypePoint(node, parent, name, std::get<Vec2>(data), *this);
            break;
        case PropertyType::Size:
            loader->onHandlePropTypeSize(node, parent, name, std::get<Size>(data), *this);
            break;
        case PropertyType::Text:
            loader->onHandlePropTypeText(node, parent, name, std::get<std::string>(data), *this);
            break;
        case PropertyType::Font:
            loader->onHandlePropTypeFontTTF(node, parent, name, std::get<std::string>(data), *this);
            break;
        case PropertyType::SpriteFrame: {
            SpriteFrame* frame = loader->parsePropTypeSpriteFrame(
                node, parent, name, std::get<SpriteFrameRef>(data), *this);
            loader->onHandlePropTypeSpriteFrame(node, parent, name, frame, *this);
            break;
        }
        case PropertyType::Block: {
            const BlockRef& block = std::get<BlockRef>(data);
            if (!block.selector.empty()) {
                Ref* target = targetOf(block.target == BlockRef::Target::Root);
                auto* resolver = dynamic_cast<SelectorResolver*>(target);
                if (resolver == nullptr ||
                    !resolver->onResolveSelector(target, block.selector, node)) {
                    report("handler \"" + block.selector + "\" is not known");
                }
            }
            loader->onHandlePropTypeBlock(node, parent, name, block, *this);
            break;
        }
    }
}

}  // namespace stage
