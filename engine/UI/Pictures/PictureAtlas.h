#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/UI/Pictures/Atlas.h"

namespace Engine {

class FontFace;

/// Where a picture's pixels are: at `uv` in the picture atlas, or else all over a texture of their own.
struct PictureRegion {
    Texture* texture = nullptr;
    Rect uv{0.f, 0.f, 1.f, 1.f};
};

/// Holds the pixels of every sprite drawn so far, for as long as the runtime. Reach it through
/// `Global<PictureAtlas>()`.
class PictureAtlas {
public:
    /// A picture that is large, or finds no room, gets a texture of its own.
    PictureRegion Add(Bitmap picture);
    /// A colour glyph as it stands in a line of text, or nothing when the atlas is full.
    std::optional<Rect> FindEmoji(FontFace& face, std::uint32_t glyph);
    Texture& Upload() { return atlas.Upload(); }

private:
    Atlas atlas{4, TextureFilter::Mipmapped};
    std::vector<std::unique_ptr<Texture>> loose;
    std::map<std::uint32_t, std::optional<Rect>> emoji;
};

}  // namespace Engine
