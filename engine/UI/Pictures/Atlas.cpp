/*
 * Packs pictures from left to right on shelves that are stacked from 0 upwards. Add reserves the
 * place and returns coordinates at once, but the pixels reach the texture only in Upload, which
 * must therefore run before they are drawn.
 */
#include "engine/UI/Pictures/Atlas.h"

#include "engine/UI/Pictures/DistanceField.h"

namespace Engine {

namespace {

/// Shelves come in steps of this height, so that pictures of nearly one size share them.
constexpr int ShelfStep = 16;

}  // namespace

Atlas::Atlas(int gap, TextureFilter filter) : gap(gap) {
    texture.SetFilter(filter);
}

std::optional<Rect> Atlas::Add(const Bitmap& picture) {
    Bitmap padded = Padded(picture, gap);
    Shelf* shelf = ShelfFor(padded.Size());
    if (!shelf) return std::nullopt;

    const glm::ivec2 corner(shelf->used, shelf->bottom);
    shelf->used += padded.Width();
    waiting.emplace_back(std::move(padded), corner);
    // The coordinates leave out the padding: a corner at 100 with a gap of 2 starts at 102 / 2048.
    const Vec2 min = Vec2(corner + gap) / float{Side};
    const Vec2 size = Vec2(picture.Size()) / float{Side};
    return Rect{min.x, min.y, size.x, size.y};
}

void Atlas::Clear() {
    // The texture keeps its old pixels until new pictures overwrite them.
    shelves.clear();
    waiting.clear();
}

Texture& Atlas::Upload() {
    for (const auto& [picture, corner] : waiting) texture.Write(picture, corner);
    waiting.clear();
    return texture;
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a whole step: 16 stays 16 and 17 becomes 32.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= Side) return &shelf;
    }
    const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    if (size.x > Side || bottom + height > Side) return nullptr;
    // The pointer holds only until another shelf is added, which may move the array.
    return &shelves.emplace_back(Shelf{bottom, height, 0});
}

}  // namespace Engine
