#pragma once
// Reading what `--dump-nodes` wrote: the running scene's nodes and dialogs.
#include <nlohmann/json.hpp>
#include <string>

#include "GameProcess.h"

namespace thirteen::testing {

// The dump as JSON; a discarded value when the file is missing or damaged.
inline nlohmann::json readDump(const std::string& path) {
    return nlohmann::json::parse(GameProcess::readFile(path), nullptr, false);
}

// The first node of that name, or null.
inline const nlohmann::json* findNode(const nlohmann::json& dump, const std::string& name) {
    for (const auto& node : dump["nodes"]) {
        if (node.value("name", "") == name)
            return &node;
    }
    return nullptr;
}

}  // namespace thirteen::testing
