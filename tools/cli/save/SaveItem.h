#pragma once
// One stored item named on the command line: a data id and its key
// argument, checked against the table of stored values.
#include <optional>
#include <string>
#include <vector>

#include "app/components/DataKey.h"

namespace thirteen::cli {

class SaveItem {
public:
    // Reads "ID [KEY]" from the front of `words` (consuming them); nothing,
    // with `error` set, when the id is not a number, is refused, or the key
    // does not fit the id.
    static std::optional<SaveItem> take(std::vector<std::string>& words, std::size_t valueWords,
                                        std::string& error);

    unsigned getId() const { return id_; }
    const std::string& getKey() const { return key_; }
    // Ids the table does not list are plain texts.
    lanterra::ValueKind getKind() const {
        return entry_ ? entry_->kind : lanterra::ValueKind::String;
    }
    std::string describe() const;

private:
    unsigned id_ = 0;
    std::string key_;
    const lanterra::DataKeyEntry* entry_ = nullptr;
};

}  // namespace thirteen::cli
