#pragma once
// A vector of at most N elements stored in place: a count and N slots.
#include <cassert>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

namespace detail {

// Slots are raw until pushed: a vector made on the stack in a hot loop
// costs one store, not N constructions.
template <class T, std::uint32_t N>
struct static_vector_storage {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    constexpr static_vector_storage() {}
    std::uint32_t count = 0;
    union {
        T slots[N];
    };
};

}  // namespace detail

template <class T, std::uint32_t N>
class StaticVector {
public:
    using value_type = T;

    constexpr std::uint32_t size() const { return storage_.count; }
    constexpr bool empty() const { return storage_.count == 0; }
    static constexpr std::uint32_t capacity() { return N; }

    constexpr void push_back(const T& value) {
        assert(storage_.count < N);
        std::construct_at(&storage_.slots[storage_.count], value);
        ++storage_.count;
    }
    constexpr void clear() { storage_.count = 0; }

    constexpr T& operator[](std::uint32_t i) { return storage_.slots[i]; }
    constexpr const T& operator[](std::uint32_t i) const { return storage_.slots[i]; }
    constexpr const T& at(std::uint32_t i) const {
        if (i >= storage_.count)
            throw std::out_of_range("static_vector");
        return storage_.slots[i];
    }
    constexpr T& at(std::uint32_t i) {
        if (i >= storage_.count)
            throw std::out_of_range("static_vector");
        return storage_.slots[i];
    }
    constexpr const T& front() const { return storage_.slots[0]; }
    constexpr const T& back() const { return storage_.slots[storage_.count - 1]; }

    constexpr T* begin() { return storage_.slots; }
    constexpr T* end() { return storage_.slots + storage_.count; }
    constexpr const T* begin() const { return storage_.slots; }
    constexpr const T* end() const { return storage_.slots + storage_.count; }

private:
    detail::static_vector_storage<T, N> storage_;
};

}  // namespace engine
