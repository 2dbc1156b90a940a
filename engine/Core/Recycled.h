#pragma once

#include <cstddef>

namespace Engine {

/// Base of things that are made and destroyed all the time. Their memory is reused by size, so a game that has
/// warmed up does not reach the heap for them, and things made together lie together. Main thread only.
struct Recycled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

}  // namespace Engine
