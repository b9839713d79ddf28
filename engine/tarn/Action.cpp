/*
 * Prints an action as PASS or as PLAY with its cards; the stream operator goes through dump.
 */
#include "engine/tarn/Action.h"

#include "engine/core/Description.h"

namespace engine::tarn {

void Action::dump(std::ostream& out) const {
    if (isPass()) {
        out << "PASS";
    } else {
        out << "PLAY: " << getDescription(cards_);
    }
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
    action.dump(out);
    return out;
}

}  // namespace engine::tarn
