/*
 * Merges each new set of promotions into a rotating list of ids, so a refresh in mid-rotation does
 * not restart the order.
 */
#include "app/interfaces/home-scene/CrossPromotionQueue.h"

#include <algorithm>

namespace lanterra {

void CrossPromotionQueue::prepare(std::map<int, AppEvent>& promotions) {
    if (promotions.empty()) {
        ids_.clear();
        return;
    }
    // A promotion a newer answer dropped leaves the queue.
    std::erase_if(ids_, [&promotions](int id) { return !promotions.contains(id); });
    for (auto& [id, promotion] : promotions) {
        if (promotion.iSReadyForShow() && std::find(ids_.begin(), ids_.end(), id) == ids_.end())
            ids_.push_back(id);
    }
}

std::optional<int> CrossPromotionQueue::advance() {
    if (ids_.empty())
        return std::nullopt;
    // With 3, 5 and 8 queued, this returns 3 and leaves 5, 8, 3.
    const int front = ids_.front();
    ids_.pop_front();
    ids_.push_back(front);
    return front;
}

}  // namespace lanterra
