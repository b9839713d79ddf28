#pragma once
// Orders pairs by their second member with the given comparison.
namespace gx {

template <typename Compare>
struct Compare2nd {
    template <typename Pair>
    bool operator()(const Pair& a, const Pair& b) const {
        return Compare{}(a.second, b.second);
    }
};

}  // namespace gx
