/*
 * Returns link addresses fixed at compile time, so changing one means rebuilding with its macro
 * set to the new value.
 */
#include "app/interfaces/home-scene/HomeLinks.h"

#ifndef THIRTEEN_SOCIAL_PAGE_URL
#define THIRTEEN_SOCIAL_PAGE_URL ""
#endif
#ifndef THIRTEEN_MORE_GAMES_URL
#define THIRTEEN_MORE_GAMES_URL ""
#endif

namespace lanterra {

std::string HomeLinks::socialPage() {
    return THIRTEEN_SOCIAL_PAGE_URL;
}

std::string HomeLinks::moreGames() {
    return THIRTEEN_MORE_GAMES_URL;
}

}  // namespace lanterra
