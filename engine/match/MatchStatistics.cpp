/*
 * Pools a match's deal records by policy name. It first maps each configured slot to a result
 * entry, then adds up the deals through that map, and last turns the sums into means and an
 * interval. Slots with the same policy name share one entry.
 */
#include "engine/match/MatchStatistics.h"

#include <cmath>

namespace engine::match {

std::vector<PolicyStatistics> summarize(const MatchConfig& config,
                                        const std::vector<DealRecord>& deals) {
    std::vector<PolicyStatistics> result;
    std::vector<std::vector<double>> points;
    std::array<std::size_t, tarn::kPlayerCount> entryOf{};
    // Entries keep the order of first appearance: mcts:3, greedy, mcts:3, random map to entries 0,
    // 1, 0, 2.
    for (unsigned slot = 0; slot < tarn::kPlayerCount; ++slot) {
        const std::string name = config.seats[slot].name();
        std::size_t entry = 0;
        while (entry < result.size() && result[entry].policy != name)
            ++entry;
        if (entry == result.size()) {
            result.push_back(PolicyStatistics{name});
            points.emplace_back();
        }
        ++result[entry].seats;
        entryOf[slot] = entry;
    }
    for (const DealRecord& deal : deals) {
        for (const SeatResult& seat : deal.seats) {
            // The index is the policy's slot in the config, not the seat number, so results follow
            // a policy that rotates.
            PolicyStatistics& stats = result[entryOf[seat.policy]];
            points[entryOf[seat.policy]].push_back(seat.points);
            stats.total += seat.points;
            const int ranking = static_cast<int>(seat.ranking);
            if (ranking >= 1 && ranking <= 7)
                ++stats.rankings[ranking - 1];
        }
        for (const auto& [policy, ms] : deal.decisions) {
            PolicyStatistics& stats = result[entryOf[policy]];
            stats.decisionMs += ms;
            ++stats.decisions;
        }
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        PolicyStatistics& stats = result[i];
        stats.samples = static_cast<unsigned>(points[i].size());
        // Until here decisionMs holds a sum, not a mean.
        if (stats.decisions > 0)
            stats.decisionMs /= stats.decisions;
        if (stats.samples == 0)
            continue;
        stats.mean = stats.total / stats.samples;
        // One sample has no spread, and the n - 1 below would be zero; ci95 stays 0.
        if (stats.samples < 2)
            continue;
        double squares = 0;
        for (double p : points[i])
            squares += (p - stats.mean) * (p - stats.mean);
        const double deviation = std::sqrt(squares / (stats.samples - 1));
        // Points 1 and 3 give mean 2, deviation 1.41 and a half-width of 1.96.
        stats.ci95 = 1.96 * deviation / std::sqrt(static_cast<double>(stats.samples));
    }
    return result;
}

}  // namespace engine::match
