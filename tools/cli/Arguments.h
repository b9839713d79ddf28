#pragma once
// The words after a command: positional words, options that take a value
// ("--seed 7" or "--seed=7") and flags. Anything else is an error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace thirteen::cli {

class Arguments {
public:
    // A list option may be given any number of times; its values are kept
    // in order.
    Arguments(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flags, const std::set<std::string>& listOptions = {});

    const std::string& error() const { return error_; }
    bool wantsHelp() const { return help_; }
    const std::vector<std::string>& positional() const { return positional_; }
    std::optional<std::string> value(const std::string& option) const;
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }
    std::vector<std::string> values(const std::string& option) const;

    // Typed values; on a bad value they record the error and return nothing.
    std::optional<std::uint64_t> number(const std::string& option, std::uint64_t low,
                                        std::uint64_t high);
    std::optional<double> real(const std::string& option, double low, double high);
    void fail(const std::string& message) {
        if (error_.empty())
            error_ = message;
    }

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::vector<std::string>> lists_;
    std::set<std::string> flags_;
    std::string error_;
    bool help_ = false;
};

}  // namespace thirteen::cli
