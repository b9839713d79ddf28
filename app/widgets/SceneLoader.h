#pragma once
// The loader of an application class placed in scene files: the generic
// loader over the base loader the class names by specialising
// SceneLoaderBase (a label over the text loader, a button over ButtonEx's).
#include "gx/loader/GenericLoader.h"

namespace lanterra {

template <class T>
struct SceneLoaderBase;  // using type = the base loader of T

template <class T>
struct SceneLoader {
    template <class... Args>
    static auto* loader(Args... args) {
        return gx::GenericLoader<T, typename SceneLoaderBase<T>::type>::loader(args...);
    }
};

}  // namespace lanterra
