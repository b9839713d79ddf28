#pragma once
// Where text sits in its box.
namespace stage {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace stage
