/*
 * Gives playTableSound an empty body, so calls return without effect.
 */
#include "app/interfaces/game-scene/cards/TableSound.h"

namespace lanterra {

void playTableSound(TableSound) {}

}  // namespace lanterra
