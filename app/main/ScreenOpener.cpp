#include "app/main/ScreenOpener.h"

#include <functional>
#include <map>

namespace lanterra {

bool ScreenOpener::open(const std::string& screen) {
    static const std::map<std::string, std::function<void()>> screens = {};
    const auto found = screens.find(screen);
    if (found == screens.end()) {
        return false;
    }
    found->second();
    return true;
}

}  // namespace lanterra
