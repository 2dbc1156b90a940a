#pragma once

#include <utility>

namespace Engine::Gl {

/// Owns one object of the graphics library. Empty until it is made, so holders cost nothing in a run
/// that never draws.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(id, other.id);
        return *this;
    }
    ~Name();

    operator unsigned() const { return id; }

private:
    Kind kind = Kind::Buffer;
    unsigned id = 0;
};

}  // namespace Engine::Gl
