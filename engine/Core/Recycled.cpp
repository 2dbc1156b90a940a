#include "engine/Core/Recycled.h"

#include <new>

namespace Engine {
namespace {

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t SlabSize = 16 * 1024;
constexpr std::size_t CacheLine = 64;
/// A slab starts on a cache line, so that a block of whole lines never straddles one more.
constexpr std::align_val_t SlabAlignment{CacheLine};
/// Each slab's blocks begin a line further in than the last slab's of their size, up to seven lines. Otherwise the
/// same field of many blocks of a size such as 256 bytes would fall in a few of the cache's sets.
constexpr std::size_t Colours = 8;

// The address sanitizer must see every block freed, to catch its use afterwards.
#if __has_feature(address_sanitizer)
constexpr std::size_t LargestBlock = 0;
#else
constexpr std::size_t LargestBlock = 1024;
#endif

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[LargestBlock / Granule + 1];

std::size_t Granules(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

void Push(void* block, std::size_t granules) {
    freeLists[granules] = new (block) FreeBlock{freeLists[granules]};
}

std::size_t slabCounts[LargestBlock / Granule + 1];

void AddSlab(std::size_t granules) {
    auto* slab = static_cast<std::byte*>(::operator new(SlabSize, SlabAlignment));
    const std::size_t size = granules * Granule;
    const std::size_t first = slabCounts[granules]++ % Colours * CacheLine;
    for (std::size_t i = (SlabSize - first) / size; i > 0; --i) Push(slab + first + (i - 1) * size, granules);
}

}  // namespace

void* Recycled::operator new(std::size_t size) {
    if (size > LargestBlock) return ::operator new(size);
    const std::size_t granules = Granules(size);
    if (!freeLists[granules]) AddSlab(granules);
    FreeBlock* block = freeLists[granules];
    freeLists[granules] = block->next;
    return block;
}

void Recycled::operator delete(void* block, std::size_t size) {
    if (size > LargestBlock) return ::operator delete(block);
    Push(block, Granules(size));
}

}  // namespace Engine
