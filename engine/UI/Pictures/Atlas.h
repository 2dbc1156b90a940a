#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Core/Rect.h"
#include "engine/Render/Texture.h"

namespace Engine {

/// One large texture, filled shelf by shelf with small pictures so that they can be drawn together.
/// Adding needs no graphics: the pixels wait for the next `Upload`.
class Atlas {
public:
    static constexpr int Side = 2048;

    /// Pictures lie at least `gap` transparent pixels apart.
    Atlas(int gap, TextureFilter filter);

    /// The picture's texture coordinates, or nothing when there is no room.
    std::optional<Rect> Add(const Bitmap& picture);
    /// Frees all the room; coordinates given out so far are void.
    void Clear();
    Texture& Upload();

private:
    struct Shelf {
        int bottom;
        int height;
        int used;
    };

    Shelf* ShelfFor(glm::ivec2 size);

    int gap;
    std::vector<Shelf> shelves;
    std::vector<std::pair<Bitmap, glm::ivec2>> waiting;
    Texture texture{glm::ivec2(Side)};
};

}  // namespace Engine
