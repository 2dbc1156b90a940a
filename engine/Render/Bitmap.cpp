/*
 * Reads pictures into RGBA pixels, pastes and converts them, and encodes them as PNG. A `Bitmap`
 * counts its rows from the bottom while an SDL surface starts at the top; `Read` and `EncodePng`
 * both go through `RowOf`, which turns them over. SDL's surfaces and streams are held in handles
 * that free them on each way out, exceptions included.
 */
#include "engine/Render/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL2/SDL_image.h>

#include "engine/Assets/Assets.h"
#include "engine/Core/Files.h"

namespace Engine {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

SurfaceHandle Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// A surface's rows run downwards.
std::byte* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 10 rows high, `y` 0 is its row 9. `pitch` is used and not the width, since rows
    // may be padded.
    return static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

// `size` counts only for an SVG, which is drawn at that size; other pictures keep their own. A
// null result means failure, with the reason left in SDL's error.
SurfaceHandle Decode(const std::string& file, glm::ivec2 size) {
    const StreamHandle stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    if (!stream) return Own(nullptr);
    const SurfaceHandle decoded =
        Own(file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : IMG_Load_RW(stream.get(), 0));
    // This format has the bytes in the order red, green, blue, alpha on every machine, which the
    // plain copies in `Read` and `EncodePng` rely on.
    return Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(size) {
    // Must come before the casts, which would turn a negative side into a huge count.
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("A picture's size cannot be negative");
    pixels.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill);
}

std::string Bitmap::Locate(const std::string& path) {
    // The SVG wins when both exist.
    for (const char* ending : {".svg", ".png"}) {
        if (const auto file = Assets::Locate("pictures/" + path + ending)) return *file;
    }
    throw DataError("there is no picture \"" + path + "\"");
}

Bitmap Bitmap::Read(const std::string& file, glm::ivec2 size) {
    const SurfaceHandle surface = Decode(file, size);
    if (!surface) throw std::runtime_error("Cannot read the picture " + file + ": " + SDL_GetError());
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) std::memcpy(&bitmap.At(0, y), RowOf(*surface, y), surface->w * sizeof(Pixel));
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    if (pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded");
    const SurfaceHandle surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    for (int y = 0; y < size.y; ++y) std::memcpy(RowOf(*surface, y), &At(0, y), size.x * sizeof(Pixel));

    // Room for pixels that do not compress at all, a filter byte to each row, and the chunks around them.
    std::string bytes(pixels.size() * 6 + 4096, '\0');
    // The stream cannot grow, so the room has to suffice from the start: 100 by 100 pixels get
    // 64096 bytes.
    const StreamHandle stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    // The position after writing is the length of the PNG; the unused rest is cut off.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

void Bitmap::SavePng(const std::string& file) const {
    Files::WriteOrThrow(file, EncodePng());
}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
    if (corner.x >= size.x || corner.y >= size.y) return;
    // Only the overlap is copied, without blending. A source 10 wide at corner -3 on a picture 8
    // wide covers columns 0 to 6, read from its column 3 onwards.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + source.size, size);
    // A source that lies wholly to the left leaves no columns, and the count to copy would be zero
    // or negative.
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
    }
}

void Bitmap::Unpremultiply() {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel[3];
        // Alpha 0 leaves no colour to recover and would divide by zero; at 255 nothing changes.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes (16320 + 64)
            // / 128 = 128. A channel above its alpha would pass 255 and is held there.
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    // Both coordinates are checked, since an `x` past the end would otherwise fall into the next
    // row. In a picture 10 wide, (3, 2) is index 23.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range("The pixel lies outside the picture");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
}

}  // namespace Engine
