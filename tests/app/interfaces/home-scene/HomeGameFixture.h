#pragma once
// The real game in a data folder of its own, driven by a script of taps and
// waits; what it shows at the end is read back from its node dump.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace lanterra::testing {

// One node of the dump.
struct ShownNode {
    bool found = false;
    bool visible = false;
    bool enabled = false;
    std::string text;
};

struct Shown {
    int status = -1;
    std::string err;
    nlohmann::json dump;

    std::string scene() const { return dump.is_object() ? dump.value("scene", "") : ""; }
    std::vector<std::string> dialogs() const {
        std::vector<std::string> names;
        if (dump.is_object() && dump["dialogs"].is_array())
            for (const auto& name : dump["dialogs"])
                names.push_back(name.get<std::string>());
        return names;
    }
    // A member the node of that name adds to its entry; null when absent.
    nlohmann::json fact(const std::string& name, const std::string& member) const {
        if (dump.is_object() && dump["nodes"].is_array())
            for (const auto& entry : dump["nodes"])
                if (entry.value("name", "") == name && entry.contains(member))
                    return entry[member];
        return nullptr;
    }
    // The first node with that name, preferring a visible one.
    ShownNode node(const std::string& name) const {
        ShownNode shown;
        if (!dump.is_object() || !dump["nodes"].is_array())
            return shown;
        for (const auto& entry : dump["nodes"]) {
            if (entry.value("name", "") != name)
                continue;
            const bool visible = entry.value("visible", false);
            if (shown.found && !visible)
                continue;
            shown = {true, visible, entry.value("enabled", true), entry.value("text", "")};
            if (visible)
                break;
        }
        return shown;
    }
};

class HomeGameFixture : public ::testing::Test {
protected:
    // Runs the game through the script (steps one a line) and dumps its nodes.
    Shown play(const std::string& steps, const std::vector<std::string>& extra = {}) {
        const std::string script = game_.file("steps.script");
        std::ofstream(script) << steps;
        const std::string dump = game_.file("dump.json");
        std::remove(dump.c_str());
        std::vector<std::string> arguments = {"--fixed-step", "--script", script, "--dump-nodes",
                                              dump};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const thirteen::testing::GameRun run = game_.run(arguments);
        Shown shown;
        shown.status = run.status;
        shown.err = run.err;
        shown.dump =
            nlohmann::json::parse(thirteen::testing::GameProcess::readFile(dump), nullptr, false);
        return shown;
    }
    // Seconds since 1970 that the game's clock starts at.
    void setClock(long long seconds) {
        game_.setEnvironment("THIRTEEN_NOW", std::to_string(seconds));
    }

    thirteen::testing::GameProcess game_;
};

// Up to the home screen with the daily reward dialog on it.
inline constexpr const char* ReachHome = "wait-for home 600\nwait 40\n";

}  // namespace lanterra::testing
