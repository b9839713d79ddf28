#pragma once
// The services of the game, registered at start-up in this order: the
// sound, the advertising with the build's ad units, the analytics with the
// build's property. The preferences must be ready first (the sound reads
// its switches); the ads look their texts up only when they show, so the
// languages may come later.
namespace lanterra {

void registerDefaultServices();

}  // namespace lanterra
