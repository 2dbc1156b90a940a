/*
 * Packs pictures and colour glyphs into one shared atlas and gives a separate texture to those
 * that do not go in.
 */
#include "engine/UI/Pictures/PictureAtlas.h"

#include "engine/UI/Pictures/Emoji.h"

namespace Engine {

namespace {

constexpr int LargestShared = 384;

/// Only premultiplied colours can be filtered down without dark fringes.
Bitmap Premultiplied(Bitmap picture) {
    for (Pixel& pixel : picture.Pixels()) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return picture;
}

}  // namespace

PictureRegion PictureAtlas::Add(Bitmap picture) {
    // The limit is on the area, so a strip of 1000 by 100 is still shared.
    if (picture.Width() * picture.Height() <= LargestShared * LargestShared) {
        if (const std::optional<Rect> uv = atlas.Add(Premultiplied(picture))) return {nullptr, *uv};
    }
    // Held by pointer, so the address handed out stays valid as the vector grows.
    Texture& texture = *loose.emplace_back(std::make_unique<Texture>(std::move(picture)));
    texture.SetFilter(TextureFilter::Mipmapped);
    return {&texture};
}

std::optional<Rect> PictureAtlas::FindEmoji(FontFace& face, std::uint32_t glyph) {
    // An empty result is remembered too, so a glyph that found no room is not drawn again.
    const auto [entry, isNew] = emoji.try_emplace(glyph);
    if (isNew) entry->second = atlas.Add(Premultiplied(Emoji::Draw(face, glyph)));
    return entry->second;
}

}  // namespace Engine
