#pragma once
// What a match says about each seat policy, its seats pooled: points, their
// mean per deal with a 95% confidence interval, places, decision times.
#include <array>
#include <string>
#include <vector>

#include "engine/match/HeadlessMatch.h"

namespace engine::match {

struct PolicyStatistics {
    std::string policy;
    unsigned seats = 0;                  // seats it held in the match
    unsigned samples = 0;                // deals × seats
    double total = 0;                    // points over all its seats and deals
    double mean = 0;                     // points per deal per seat
    double ci95 = 0;                     // half-width of the 95% interval of the mean
    std::array<unsigned, 7> rankings{};  // how often it got PlayerRanking 1…7
    unsigned decisions = 0;
    double decisionMs = 0;  // mean time of a computer decision
};

std::vector<PolicyStatistics> summarize(const MatchConfig& config,
                                        const std::vector<DealRecord>& deals);

}  // namespace engine::match
