#pragma once
// A queued request to show (push) or hide (pop) a dialog at a level.
#include <cstdint>

#include "gx/dialog/Guard.h"

namespace gx::dialog {

struct Command {
    enum class Type : std::uint8_t { Push = 0, Pop = 1 };

    Type type;
    Dialog* dialog;
    unsigned level;
    Guard guard;

    bool sameRequest(const Command& other) const {
        return type == other.type && dialog == other.dialog;
    }
};

}  // namespace gx::dialog
