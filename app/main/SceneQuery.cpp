/*
 * Answers where a script should touch by reading the entries NodeDump produces for the running
 * scene. Both searches walk the nodes in child order and return a point in the dump's coordinates,
 * or nothing. The card search first learns the user's seat, then tells the user's card from an
 * equal one at another seat and works out which part of it is still in view.
 */
#include "app/main/SceneQuery.h"

#include <vector>

#include "app/main/NodeDump.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"

namespace lanterra {
namespace {

struct Box {
    float x, y, w, h;
    bool contains(stage::Vec2 p) const {
        // Edges count as inside, so a point on the border of a covering card is treated as
        // covered.
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
};

Box boxOf(const nlohmann::json& entry) {
    return {entry.value("x", 0.0f), entry.value("y", 0.0f), entry.value("w", 0.0f),
            entry.value("h", 0.0f)};
}

void walkScene(const std::function<bool(stage::Node*, const nlohmann::json&)>& visit) {
    NodeDump::walk(stage::Director::getInstance().getRunningScene(), visit);
}

// The seat index of the user's seat, if one is on screen.
std::optional<int> userSeat() {
    std::optional<int> seat;
    walkScene([&](stage::Node*, const nlohmann::json& entry) {
        if (entry.value("class", "") == "UserPlayer" && entry.contains("seat") &&
            entry["seat"].is_number_integer()) {
            // Returning false ends the walk at the first match.
            seat = entry["seat"].get<int>();
            return false;
        }
        return true;
    });
    return seat;
}

bool isCardEntry(const nlohmann::json& entry) {
    return entry.contains("card") && entry["card"].is_string();
}

}  // namespace

std::optional<stage::Vec2> SceneQuery::findNode(const std::string& name) {
    std::optional<stage::Vec2> centre;
    walkScene([&](stage::Node*, const nlohmann::json& entry) {
        const bool named = entry.value("name", "") == name || entry.value("member", "") == name ||
                           entry.value("path", "") == name;
        // A hidden node with the right name does not end the search; a later visible one can still
        // match.
        if (named && entry.value("visible", false)) {
            const Box box = boxOf(entry);
            centre = stage::Vec2{box.x + box.w / 2, box.y + box.h / 2};
            return false;
        }
        return true;
    });
    return centre;
}

std::optional<stage::Vec2> SceneQuery::findUserCard(const std::string& card) {
    const std::optional<int> seat = userSeat();
    if (!seat) {
        return std::nullopt;
    }
    // The card, and every visible card drawn after it (over it).
    std::optional<Box> target;
    std::vector<Box> above;
    walkScene([&](stage::Node*, const nlohmann::json& entry) {
        if (!isCardEntry(entry) || !entry.value("visible", false)) {
            return true;
        }
        // Once the target is found, later visible cards of whatever seat are collected as covering
        // it. Cards met earlier lie under it and are passed over.
        if (target) {
            above.push_back(boxOf(entry));
        } else if (entry["card"] == card && entry.contains("seat") && entry["seat"] == *seat) {
            target = boxOf(entry);
        }
        return true;
    });
    if (!target) {
        return std::nullopt;
    }
    // The uncovered point nearest the card's centre, on a fine grid.
    constexpr int Steps = 16;
    const stage::Vec2 centre{target->x + target->w / 2, target->y + target->h / 2};
    std::optional<stage::Vec2> best;
    float bestDistance = 0;
    // Starting at 1 and stopping at 15 keeps the points off the card's own edges: on a card 80
    // wide they lie 5 to 75 from the left, and i = 8 gives the centre at 40.
    for (int i = 1; i < Steps; ++i) {
        for (int j = 1; j < Steps; ++j) {
            const stage::Vec2 p{target->x + target->w * i / Steps,
                                target->y + target->h * j / Steps};
            bool covered = false;
            for (const Box& box : above) {
                covered = covered || box.contains(p);
            }
            const float distance = (p - centre).length();
            // The strict comparison keeps the first of several equally near points.
            if (!covered && (!best || distance < bestDistance)) {
                best = p;
                bestDistance = distance;
            }
        }
    }
    // Empty when every grid point is covered, the same answer as for a card that was not found.
    return best;
}

}  // namespace lanterra
