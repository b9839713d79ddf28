#pragma once
// Nodes that carry facts the running game's node dump reports beyond the
// common ones (a card's face and holder, a seat's index and markers)
// describe themselves by adding members to their entry.
#include <nlohmann/json.hpp>

namespace lanterra {

class DumpDescribable {
public:
    virtual ~DumpDescribable() = default;
    virtual void describeForDump(nlohmann::json& entry) const = 0;
};

}  // namespace lanterra
