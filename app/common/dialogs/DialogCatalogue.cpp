/*
 * Keeps a process-wide map from names to functions that open dialogs; an opener runs when open()
 * asks for its name, not when it is added.
 */
#include "app/common/dialogs/DialogCatalogue.h"

namespace lanterra {

DialogCatalogue& DialogCatalogue::getInstance() {
    static DialogCatalogue catalogue;
    return catalogue;
}

// Adding a name again replaces its earlier opener.
void DialogCatalogue::add(const std::string& name, Opener opener) {
    openers_[name] = std::move(opener);
}

gx::dialog::Dialog* DialogCatalogue::open(const std::string& name) const {
    const auto found = openers_.find(name);
    return found == openers_.end() ? nullptr : found->second();
}

std::vector<std::string> DialogCatalogue::getNames() const {
    std::vector<std::string> names;
    for (const auto& [name, opener] : openers_)
        names.push_back(name);
    return names;
}

}  // namespace lanterra
