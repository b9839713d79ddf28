#pragma once
// Where the director's frame time comes from. The run loop asks the clock
// for every frame's duration, so tests and scripted runs can step frames
// deterministically without sleeping.
namespace stage {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call returns one frame).
    virtual float nextFrameDelta() = 0;
};

}  // namespace stage
