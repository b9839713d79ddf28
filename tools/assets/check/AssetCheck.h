#pragma once

#include <ostream>
#include <string>

namespace assets {

// Verifies a built resource root: every name the game loads is present, every
// sprite sheet parses and each frame lies inside its texture, both packages
// carry the same frames at their content scales, particle files name loaded
// frames, the font aliases resolve and every sound decodes.
// Writes a summary to `out` and one line per fault to `err`; returns 0 when
// all is well, 1 when something is wrong.
int checkAssets(const std::string& resourceRoot, std::ostream& out, std::ostream& err);

}  // namespace assets
