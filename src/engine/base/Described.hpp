#pragma once

namespace engine {

template <class T>
class TypeBuilder;

} // namespace engine

/// Goes last in a class or record whose .cpp lists its fields with DESCRIBE (see Describe.hpp).
#define DESCRIBED(T)                                         \
    friend class ::engine::TypeBuilder<T>;                   \
    [[maybe_unused]] friend void MarksDescribed(const T*) {} \
    static void Describe(::engine::TypeBuilder<T>& type)
