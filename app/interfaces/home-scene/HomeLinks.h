#pragma once
// The addresses the home screen opens: build settings, empty by default. A
// button whose address is empty is hidden. (The game's own store page is the
// rating prompt's setting.)
#include <string>

namespace lanterra {

struct HomeLinks {
    // The maker's page on the social network.
    static std::string socialPage();
    // The maker's other games in the store.
    static std::string moreGames();
};

}  // namespace lanterra
