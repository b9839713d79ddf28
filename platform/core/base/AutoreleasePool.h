#pragma once
// The frame's pool of pending releases; the director drains it after every
// frame. Main thread only.
#include <vector>

namespace stage {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* object) { objects_.push_back(object); }
    void clear();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace stage
