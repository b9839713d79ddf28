#pragma once
#include <string>

namespace stage {

// A callback block: the handler's name and whose handler it is.
struct BlockRef {
    enum class Target { Owner, Root };
    std::string selector;
    Target target = Target::Owner;
};

}  // namespace stage
