/*
 * Sorts the words of a command line into positional words, flags, single values and lists, using
 * the option names the caller declares. The constructor does all the parsing and never throws for
 * bad input: it records a message through fail, which keeps the first one, and carries on. Since
 * number and real can record errors too, a caller should look at error() again after reading typed
 * values.
 */
#include "tools/cli/Arguments.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace thirteen::cli {

Arguments::Arguments(const std::vector<std::string>& words,
                     const std::set<std::string>& valueOptions, const std::set<std::string>& flags,
                     const std::set<std::string>& listOptions) {
    std::set<std::string> given;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help" || word == "-h") {
            help_ = true;
            continue;
        }
        // A single dash does not start an option, so "-5", "-x", "-" and a bare "--" all count as
        // positional words.
        if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
            positional_.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits: "--name=a=b" gives the value "a=b", and "--name="
        // gives an empty value rather than none.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if ((flags.count(name) || valueOptions.count(name)) && !given.insert(name).second) {
            // Which of two values was meant is anybody's guess.
            fail("option --" + name + " is given twice");
        }
        if (listOptions.count(name)) {
            if (inlineValue) {
                lists_[name].push_back(*inlineValue);
            } else if (i + 1 < words.size()) {
                // The next word is taken whatever it looks like, so a value may itself begin with
                // a dash; the increment keeps it from being parsed again.
                lists_[name].push_back(words[++i]);
            } else {
                fail("option --" + name + " needs a value");
            }
        } else if (flags.count(name) && !inlineValue) {
            flags_.insert(name);
        } else if (valueOptions.count(name)) {
            if (inlineValue) {
                values_[name] = *inlineValue;
            } else if (i + 1 < words.size()) {
                values_[name] = words[++i];
            } else {
                fail("option --" + name + " needs a value");
            }
        } else {
            fail("unknown option --" + name);
        }
    }
}

std::optional<std::string> Arguments::value(const std::string& option) const {
    auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> Arguments::values(const std::string& option) const {
    auto found = lists_.find(option);
    return found == lists_.end() ? std::vector<std::string>{} : found->second;
}

// Nothing comes back both when the option is absent and when its value is bad; only error() tells
// the two apart.
std::optional<std::uint64_t> Arguments::number(const std::string& option, std::uint64_t low,
                                               std::uint64_t high) {
    auto text = value(option);
    if (!text)
        return std::nullopt;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(text->c_str(), &end, 10);
    // strtoull skips blanks and takes a sign: " -1" would read as 2^64 - 1.
    const bool digitsOnly = !text->empty() && std::isdigit(static_cast<unsigned char>((*text)[0]));
    // The end pointer must reach the terminator, which turns down "12x" even though 12 was read.
    if (!digitsOnly || *end != '\0' || errno == ERANGE || parsed < low || parsed > high) {
        fail("bad value '" + *text + "' for --" + option + " (a whole number from " +
             std::to_string(low) + " to " + std::to_string(high) + ")");
        return std::nullopt;
    }
    return parsed;
}

std::optional<double> Arguments::real(const std::string& option, double low, double high) {
    auto text = value(option);
    if (!text)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double parsed = std::strtod(text->c_str(), &end);
    // Unlike number, a leading sign is allowed and the range decides. The range test is negated as
    // a whole so that "nan", which fails every comparison, is rejected too.
    if (text->empty() || std::isspace(static_cast<unsigned char>((*text)[0])) || *end != '\0' ||
        errno == ERANGE || !(parsed >= low && parsed <= high)) {
        fail("bad value '" + *text + "' for --" + option);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace thirteen::cli
