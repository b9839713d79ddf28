#pragma once
// The order in which the home screen's cross-promotion button shows the
// promotions whose pictures are cached: ids already queued keep their
// place (unless a newer answer dropped them), newly ready ones join at the back in id order, and
// each turn moves the front id to the back.
#include <deque>
#include <map>
#include <optional>

#include "app/services/config/AppEvent.h"

namespace lanterra {

class CrossPromotionQueue {
public:
    // With no promotions at all the queue empties.
    void prepare(std::map<int, AppEvent>& promotions);
    // The id to show now, moved to the back; none when the queue is empty.
    std::optional<int> advance();
    bool empty() const { return ids_.empty(); }
    const std::deque<int>& ids() const { return ids_; }

private:
    std::deque<int> ids_;
};

}  // namespace lanterra
