#pragma once
// Thousands grouped by three with '.', as Vietnamese prices are written.
#include <locale>
#include <string>

namespace lanterra {

class MyNumPunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace lanterra
