#pragma once
// The compile-time description of one persisted value: its data id (part of
// the save format, never reused), its type and the types of its key
// arguments (none, or one unsigned index such as a seat). Never instantiated;
// gx::get / gx::set take it as their first template argument.
#include <functional>
#include <string>

#include "gx/data/DataFormat.h"
#include "gx/data/DataTraits.h"

namespace gx {

template <unsigned IdValue, class Value, class... Keys>
struct DataInfo {
    static constexpr unsigned Id = IdValue;
    using ValueType = Value;
    using Traits = DataTraits<Value>;
    using Format = DataFormat<Keys...>;
    // Edits a value in place; the read-modify-write of getAndSet.
    using SetterType = std::function<void(Value&)>;
};

}  // namespace gx
