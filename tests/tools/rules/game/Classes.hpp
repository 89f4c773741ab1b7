#pragma once

namespace trovelle {

class Unexplained {
public:
    int count = 0;
};

/// Sorts what it is given.
template <class T>
struct Sorted {
    /// Nested types are left to review.
    struct Entry {};
};

/// Kept beside its template's sentence.
template <>
struct Sorted<int> {};

///
class Blank {};

class alignas(16) Aligned {};

/// Aligned, and said so.
struct alignas(16) Vertex {
    float x = 0;
};

class Declared;
enum class Kind { One, Two };

} // namespace trovelle
