#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "engine/Core/Math.h"

namespace Engine {

/// sRGB and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in main memory. Pixel (0, 0) is at the bottom left, and rows run upwards.
class Bitmap {
public:
    Bitmap() = default;
    /// Throws when a side is negative.
    explicit Bitmap(glm::ivec2 size, Pixel fill = {});

    /// The file `pictures/<path>.svg` or `.png`. Throws a DataError when there is neither.
    static std::string Locate(const std::string& path);

    /// Reads a PNG or SVG file. An SVG is drawn at `size`; a side left at 0 keeps the file's proportions,
    /// or with both at 0 its own size. Throws, naming the file, when it cannot be read.
    static Bitmap Read(const std::string& file, glm::ivec2 size = {0, 0});
    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::string& file) const;

    glm::ivec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// Throws outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Copies `source` in with its bottom left corner at `corner`, leaving out what does not fit.
    void Paste(const Bitmap& source, glm::ivec2 corner);
    /// Turns premultiplied colours, as a render target holds them, into straight ones.
    void Unpremultiply();

private:
    std::size_t IndexOf(int x, int y) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Engine
