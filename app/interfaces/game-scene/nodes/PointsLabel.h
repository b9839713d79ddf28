#pragma once
// The points or chips a deal brings a seat, floating up from the seat and
// fading: "+240" in yellow, "-3" in grey, "+120 X 2" when the lucky star
// doubled a win.
#include "platform/ui/Text.h"

namespace lanterra {

class PointsLabel : public stage::Text {
public:
    static PointsLabel* create();

    void setPoints(int points, bool doubled);
    // Rises `distance` over `duration`, fading over the last part, then
    // leaves its parent.
    void runAnimation(float duration, float distance);

protected:
    Text* createCloneInstance() const override { return create(); }
};

}  // namespace lanterra
