#pragma once
// The rules options of every command that judges or plays cards:
// --rules strict|standard and --rule NAME=on|off, any number of times.
#include <set>
#include <string>

#include "engine/tarn/Rules.h"
#include "tools/cli/Arguments.h"

namespace thirteen::cli {

// The value options and the list option to hand to Arguments.
std::set<std::string> withRulesOption(std::set<std::string> valueOptions);
const std::set<std::string>& ruleListOption();

// The rules the options ask for (today's strict rules when none are given);
// a bad name or value is recorded in the arguments' error.
engine::tarn::Rules readRules(Arguments& args);

}  // namespace thirteen::cli
