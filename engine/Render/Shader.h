#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Render/GlName.h"

namespace Engine {

class Texture;

/// The name of a shader's uniform as a number, so that setting it costs no search.
class ShaderProperty {
public:
    ShaderProperty(const char* name);

    int Id() const { return id; }
    const std::string& Name() const;

private:
    int id;
};

/// A program from `shaders/<name>.glsl`. The file holds both stages, told apart by `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`, and may `#include "Other"`; the version and precision lines are added for it.
class Shader {
public:
    /// Compiles on first use, and so needs a current context. A shader that is missing or does not compile
    /// is logged once, by name, and gives null. The pointer lasts as long as the runtime.
    /// Each of the `keywords`, parted by spaces, is defined for the source. They leave out code that is not needed,
    /// which a software rasteriser would run even behind a branch that is never taken.
    static Shader* Find(std::string_view name, std::string_view keywords = {});

    explicit Shader(Gl::Name program) : program(std::move(program)) {}

    /// The setters act on the shader in use. A property that it lacks is ignored.
    void Use() const;
    void Set(ShaderProperty property, int value);
    void Set(ShaderProperty property, float value);
    void Set(ShaderProperty property, Vec2 value);
    void Set(ShaderProperty property, Vec3 value);
    void Set(ShaderProperty property, Vec4 value);
    void Set(ShaderProperty property, Color value);
    void Set(ShaderProperty property, const Mat4& value);
    void Set(ShaderProperty property, std::span<const Vec4> values);
    void Set(ShaderProperty property, Texture& texture, int unit);

private:
    int Locate(ShaderProperty property);

    Gl::Name program;
    std::vector<int> locations;
};

}  // namespace Engine
