/*
 * Keeps an image or an empty drawing surface and puts it on the graphics card as late as possible.
 * Load only notes the file, Pixels reads it when first needed, and Bind makes the texture and
 * uploads it. Changes to filter or wrap just set a flag, which the next Bind acts on. Loaded
 * textures are shared by path.
 */
#include "engine/Render/Texture.h"

#include <map>
#include <stdexcept>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Render/Gl.h"

namespace Engine {
namespace {

struct SharedTextures {
    std::map<std::string, std::shared_ptr<Texture>> loaded;
    std::shared_ptr<Texture> white = std::make_shared<Texture>(Bitmap({1, 1}, {255, 255, 255, 255}));
};

GLenum StorageOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::DepthStencil: return GL_DEPTH24_STENCIL8;
        case TextureFormat::Shadow: return GL_DEPTH_COMPONENT16;
        case TextureFormat::Data: return GL_RGBA32F;
        default: return GL_RGBA8;
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    // This refers to the slot in the map itself. If Locate throws, the slot stays null, so a later
    // call tries again.
    std::shared_ptr<Texture>& texture = Global<SharedTextures>().loaded[path];
    if (texture) return texture;
    std::string file = Bitmap::Locate(path);
    texture = std::make_shared<Texture>(Bitmap());
    texture->pendingFile = std::move(file);
    return texture;
}

void Codec<std::shared_ptr<Texture>>::Read(const FieldReader& in, std::shared_ptr<Texture>& texture) {
    // Null and an empty text both mean no texture.
    const std::string path = in.IsNull() ? "" : in.Text();
    try {
        texture = path.empty() ? nullptr : Texture::Load(path);
    } catch (const DataError& error) {
        in.Fail(error.what());
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    return Global<SharedTextures>().white;
}

Texture::Texture(Bitmap pixels) : pixels(std::move(pixels)), readable(true) {}

Texture::Texture(glm::ivec2 size, TextureFormat format) : size(size), format(format) {
    // OpenGL ES does not promise smooth filtering for these formats, and a texture set to it might
    // not be sampled at all. Shadow maps are left out, as their comparisons may be filtered.
    if (format == TextureFormat::DepthStencil || format == TextureFormat::Data) filter = TextureFilter::Point;
}

glm::ivec2 Texture::Size() {
    // For a texture from a file, asking the size is enough to read the file.
    return readable ? Pixels().Size() : size;
}

Bitmap& Texture::Pixels() {
    if (!readable) throw std::logic_error("The texture's pixels are not readable");
    // The path is emptied before the read starts, so a file that fails is not tried again on each
    // call.
    if (!pendingFile.empty()) Guarded("a texture", [this] { pixels = Bitmap::Read(std::exchange(pendingFile, {})); });
    return pixels;
}

void Texture::SetFilter(TextureFilter value) {
    filter = value;
    samplingStale = true;
}

void Texture::SetWrap(TextureWrap value) {
    wrap = value;
    samplingStale = true;
}

void Texture::Bind(int unit) {
    if (name == 0) name = Gl::Name(Gl::Name::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
    // The order matters: Upload and ApplySampling act on the texture just bound, and Upload marks
    // the sampling stale so that it is applied right after.
    if (std::exchange(stale, false)) Upload();
    if (std::exchange(samplingStale, false)) ApplySampling();
}

void Texture::Write(const Bitmap& region, glm::ivec2 corner) {
    // Binding first makes sure the storage exists to write into. Only the copy on the graphics
    // card changes, not `pixels`.
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, region.Width(), region.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    region.Pixels().data());
    // The smaller levels still show the old picture, so the next Bind builds them again.
    samplingStale = filter == TextureFilter::Mipmapped;
}

unsigned Texture::Id() {
    if (stale) Bind(0);
    return name;
}

void Texture::Upload() {
    // Size comes first because it reads a waiting file; `pixels` is used directly below.
    const glm::ivec2 extent = Size();
    if (format == TextureFormat::Color) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, extent.x, extent.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     readable ? pixels.Pixels().data() : nullptr);
    } else {
        // This storage has a single level and a fixed size for the life of the texture.
        glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), extent.x, extent.y);
    }
    samplingStale = true;
}

void Texture::ApplySampling() {
    // Mipmaps serve only shrinking, so a mipmapped texture seen close up is filtered linearly.
    const GLint closeUp = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, closeUp);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : closeUp);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (format == TextureFormat::Shadow) {
        // A lookup then gives the result of comparing depths instead of the depth itself, and
        // linear filtering blends neighbouring results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
