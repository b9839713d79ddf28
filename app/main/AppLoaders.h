#pragma once
// Registers, once at start-up, the loader of every class the game's scene
// files name: the toolkit's, the localised widgets', and each screen's,
// dialog's and seat's.
namespace lanterra {

void registerAppLoaders();

}  // namespace lanterra
