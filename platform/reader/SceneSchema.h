#pragma once
// The authoring check of scene files: every class must be registered in the
// loader library and every property must have a known type, a name and a
// value of the right shape. Each problem names the file, the node path and
// the property.
#include <string>
#include <vector>

namespace stage {

class NodeLoaderLibrary;

class SceneSchema {
public:
    static std::vector<std::string> check(const std::string& text, const NodeLoaderLibrary& library,
                                          const std::string& file);
};

}  // namespace stage
