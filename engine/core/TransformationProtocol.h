#pragma once

namespace engine::core {

// What a transformation is asked about (for this game: one card's place).
class TransformationArgumentProtocol {
public:
    virtual ~TransformationArgumentProtocol() = default;
};

// Where something sits on screen, as the seat that holds it answers.
struct Transformation {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
    int zOrder = 0;
};

class TransformationProtocol {
public:
    virtual ~TransformationProtocol() = default;
    virtual Transformation getTransformation(
        const TransformationArgumentProtocol& argument) const = 0;
};

}  // namespace engine::core
