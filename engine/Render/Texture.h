#pragma once

#include <memory>
#include <string>

#include "engine/Core/FieldReader.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/GlName.h"

namespace Engine {

enum class TextureFormat { Color, DepthStencil, Shadow, Data };
enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders read. It reaches the graphics card when it is first bound.
class Texture {
public:
    /// `pictures/<path>.svg` or `.png`, decoded when its pixels are first needed. Everyone who asks for a
    /// path gets the same texture. Throws when there is no such file; one that cannot be decoded is logged, and empty.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// One opaque white pixel.
    static const std::shared_ptr<Texture>& White();

    /// A readable texture, which keeps its pixels in main memory too.
    explicit Texture(Bitmap pixels);
    /// A texture that lives on the graphics card alone, to be drawn into or filled by `Write`.
    explicit Texture(glm::ivec2 size, TextureFormat format = TextureFormat::Color);

    glm::ivec2 Size();
    TextureFormat Format() const { return format; }
    bool IsReadable() const { return readable; }
    /// The pixels of a readable texture. Changes, also of their size, show after `Apply`.
    Bitmap& Pixels();
    void Apply() { stale = readable; }

    void SetFilter(TextureFilter value);
    void SetWrap(TextureWrap value);

    /// These three need a current context.
    void Bind(int unit);
    /// Overwrites a region on the graphics card alone, e.g. one new glyph of an atlas.
    void Write(const Bitmap& region, glm::ivec2 corner);
    unsigned Id();

private:
    void Upload();
    void ApplySampling();

    Bitmap pixels;
    std::string pendingFile;
    glm::ivec2 size{0};
    TextureFormat format = TextureFormat::Color;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool readable = false;
    bool stale = true;
    bool samplingStale = true;
    Gl::Name name;
};

/// As a field, a texture is written as its path.
template <>
struct Codec<std::shared_ptr<Texture>> {
    static void Read(const FieldReader& in, std::shared_ptr<Texture>& texture);
};

}  // namespace Engine
