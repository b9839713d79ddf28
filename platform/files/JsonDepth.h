#pragma once
// How deeply a JSON text nests arrays and objects, counted without parsing.
// The JSON library parses any depth, but writing, copying and walking a
// value recurse once a level: a hostile file nested a hundred thousand
// levels deep would exhaust the stack. Every reader of outside JSON checks
// the text against the deepest its own format can need before parsing.
#include <cstddef>
#include <string_view>

namespace stage {

// Whether no array or object in `text` lies more than `limit` levels deep
// (the outermost value is level 1). Brackets inside strings do not count.
bool isJsonDepthWithin(std::string_view text, std::size_t limit);

}  // namespace stage
