#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/UI/Pictures/BoxStyle.h"
#include "engine/UI/Pictures/PictureAtlas.h"

namespace Engine {

/// A picture for images. Its pixels are made when it is first drawn.
class Sprite {
public:
    /// Sprite pixels to a canvas's hundred units.
    static constexpr float PixelsPerUnit = 100.f;

    /// `path` is an emoji, "model:" and a model's path for its portrait, or a file under `pictures/` without its
    /// ending: `.json` (see docs/ui.md), `.svg` or `.png`. Throws when there is none.
    static Sprite Load(const std::string& path);
    /// Whether `pictures/` has such a file.
    static bool Exists(const std::string& path);
    /// What a `.json` picture holds, written in place.
    static Sprite Parse(const FieldReader& in);

    Sprite(std::string name, Bitmap pixels);

    /// The last part of its path.
    const std::string& Name() const { return name; }
    /// Its native size.
    Vec2 Size() const;
    /// The left, bottom, right and top strips that keep their size when it is stretched.
    Vec4 Border() const { return border; }
    /// Set when it is a rounded box, which has no pixels.
    const std::optional<BoxStyle>& Box() const { return box; }

    /// Makes the pixels anew, perhaps at more than the native size. Throws for a box; a portrait needs graphics.
    Bitmap DrawPixels() const;
    /// Nothing for a box, or when the pixels cannot be made, which is logged once.
    std::optional<PictureRegion> Region() const;

private:
    struct Recipe;

    explicit Sprite(const Recipe& recipe);

    std::string name;
    Vec4 border{0.f};
    std::optional<BoxStyle> box;
    std::function<Bitmap()> draw;
    std::string file;
    mutable std::optional<Vec2> size;
    mutable std::optional<PictureRegion> region;
    mutable bool tried = false;
};

}  // namespace Engine
