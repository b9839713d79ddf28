#pragma once
// Tells the player, once a run and in the game's own dialog and language,
// that progress cannot be saved, and why (a full disk, a data folder the
// game may not write, a lock another program holds). The store goes on
// trying at every change, quietly: the log still has a line per failed write.
#include "app/components/SaveWriter.h"

namespace lanterra {

class SaveTroubleNotice {
public:
    // After each frame: opens the dialog when a write has failed and the
    // running screen can show it.
    void check();
    // The string-table key of the message for a failure.
    static const char* textKey(SaveWriter::Failure failure);

private:
    bool told_ = false;
};

}  // namespace lanterra
