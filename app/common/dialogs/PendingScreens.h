#pragma once
// STUB until the table screen (GameScene::openScene) and the home screen
// (HomeScene::openScene) are in the tree: the dialogs reach both through
// these two functions, so that replacing their bodies with the real calls
// is the only change. Until then each only writes a log line.
#include "engine/tarn/Types.h"

namespace lanterra::pending {

// A new match of the mode, replacing the running scene.
void openNewTable(engine::tarn::PointMode mode);
void openHomeScene();

}  // namespace lanterra::pending
