#pragma once
// Thousands grouped by three with the separator of the language: '.', as
// Vietnamese prices are written, or ',' for English.
#include <locale>
#include <string>

namespace lanterra {

class MyNumPunct : public std::numpunct<char> {
public:
    explicit MyNumPunct(char separator = '.') : separator_(separator) {}

protected:
    char do_thousands_sep() const override { return separator_; }
    std::string do_grouping() const override { return "\3"; }

private:
    char separator_;
};

}  // namespace lanterra
