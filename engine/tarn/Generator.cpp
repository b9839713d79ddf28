/*
 * Builds each default length test once, on first call, so the returned references outlive the
 * call.
 */
#include "engine/tarn/Generator.h"

namespace engine::tarn {

const Generator::SequencePredicate& Generator::getDefaultSequencePredicate() {
    static const SequencePredicate predicate = [](unsigned length) { return length >= 3; };
    return predicate;
}

const Generator::SequencePredicate& Generator::getDefaultDoubleSequencePredicate() {
    // The length counts cards: 6 is three pairs, and 8 is refused.
    static const SequencePredicate predicate = [](unsigned length) { return length == 6; };
    return predicate;
}

}  // namespace engine::tarn
