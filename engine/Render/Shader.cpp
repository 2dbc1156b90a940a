/*
 * Builds shader programs from source files on demand and sets their uniforms. Find looks up a name
 * and its keywords in a process-wide library; on a miss, Build puts the defines before the source,
 * with includes pasted in, and links both stages. Setters go through Locate, which remembers each
 * uniform's place per program under the property's number. That number is the same for all
 * shaders.
 */
#include "engine/Render/Shader.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/Assets/Assets.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Render/Gl.h"
#include "engine/Render/Texture.h"

namespace Engine {
namespace {

// OpenGL answers -1 for a uniform that a program lacks. A different value marks those not asked
// for yet, so that the -1 is remembered too.
constexpr int Unlocated = -2;
constexpr int MaxIncludeDepth = 8;

struct ShaderLibrary {
    struct Variants {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> byKeywords;
        bool failed = false;
    };

    std::map<std::string, Variants, std::less<>> shaders;
};

/// Lasts as long as the process, since properties may be constants.
std::deque<std::string>& PropertyNames() {
    // A deque does not move its strings when it grows at the end, so references from Name stay
    // valid. Being local, it is made on first use, even by a constant set up before main.
    static std::deque<std::string> names;
    return names;
}

std::string ReadSource(const std::string& name, int depth = 0) {
    // Files that include each other would recurse for ever. The first file has depth 0, so eight
    // levels of includes are allowed below it.
    if (depth > MaxIncludeDepth) throw std::runtime_error(name + " includes itself");
    constexpr std::string_view Include = "#include \"";
    const std::string path = "shaders/" + name + ".glsl";
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) throw std::runtime_error(path + " is missing");
    std::istringstream lines(*text);
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // The directive must start the line, with one space before the quote. For `#include
        // "Other"` the name starts at 10 and the closing quote is at 15, giving 5 letters. A file
        // included twice is pasted twice.
        const bool includes = line.starts_with(Include);
        source += includes ? ReadSource(line.substr(Include.size(), line.rfind('"') - Include.size()), depth + 1)
                           : line + '\n';
    }
    return source;
}

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
    // The version line has to come first in the source, so the stage's define and the keywords
    // follow it.
    const char* texts[] = {"#version 300 es\nprecision highp float;\nprecision highp int;\n",
                           kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 3, texts, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    char log[2048] = {};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion and goes when the program lets go of it. Doing
    // this before the throw keeps a failed stage from being left behind.
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(log);
}

void Link(GLuint program, const std::string& source) {
    AttachStage(program, GL_VERTEX_SHADER, source);
    AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    char log[2048] = {};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error(log);
}

std::unique_ptr<Shader> Build(const std::string& name, const std::string& keywords) {
    std::istringstream words(keywords);
    std::string defines;
    // "SHADOWS FINE " becomes two define lines. Reading word by word ignores the space at the end.
    for (std::string word; words >> word;) defines += "#define " + word + '\n';
    Gl::Name program(Gl::Name::Kind::Program);
    try {
        Link(program, defines + ReadSource(name));
        return std::make_unique<Shader>(std::move(program));
    } catch (const std::exception& error) {
        Log::Error("The shader \"" + name + "\" cannot be used: " + error.what());
        return nullptr;
    }
}

}  // namespace

ShaderProperty::ShaderProperty(const char* name) {
    std::deque<std::string>& names = PropertyNames();
    // The number is the name's index in the list. A name not found gets the index one past the
    // end, which is where it is then added.
    id = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (id == std::ssize(names)) names.emplace_back(name);
}

const std::string& ShaderProperty::Name() const {
    return PropertyNames()[id];
}

Shader* Shader::Find(std::string_view name, std::string_view keywords) {
    auto& [variants, failed] = Global<ShaderLibrary>().shaders[std::string(name)];
    if (failed) return nullptr;
    // Keywords are compared as text, so the same words in another order make another program.
    auto found = variants.find(keywords);
    if (found == variants.end()) {
        found = variants.emplace(keywords, Build(std::string(name), std::string(keywords))).first;
        // The mark belongs to the name, not to one set of keywords. After one failure every later
        // Find for that name gives null, and the error is not logged again.
        failed = !found->second;
    }
    return found->second.get();
}

void Shader::Use() const {
    glUseProgram(program);
}

int Shader::Locate(ShaderProperty property) {
    // Numbers are shared by all shaders, so the table may gain slots for properties that this
    // shader never uses.
    if (property.Id() >= std::ssize(locations)) locations.resize(property.Id() + 1, Unlocated);
    int& location = locations[property.Id()];
    if (location == Unlocated) location = glGetUniformLocation(program, property.Name().c_str());
    return location;
}

void Shader::Set(ShaderProperty property, int value) {
    glUniform1i(Locate(property), value);
}

void Shader::Set(ShaderProperty property, float value) {
    glUniform1f(Locate(property), value);
}

void Shader::Set(ShaderProperty property, Vec2 value) {
    glUniform2f(Locate(property), value.x, value.y);
}

void Shader::Set(ShaderProperty property, Vec3 value) {
    glUniform3f(Locate(property), value.x, value.y, value.z);
}

void Shader::Set(ShaderProperty property, Vec4 value) {
    glUniform4f(Locate(property), value.x, value.y, value.z, value.w);
}

void Shader::Set(ShaderProperty property, Color value) {
    glUniform4f(Locate(property), value.r, value.g, value.b, value.a);
}

void Shader::Set(ShaderProperty property, const Mat4& value) {
    // Glm stores matrices by column, as OpenGL expects, so no transposing is asked for.
    glUniformMatrix4fv(Locate(property), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(ShaderProperty property, std::span<const Vec4> values) {
    // An empty span has no first element to point at, so the uniform keeps its earlier value.
    if (!values.empty()) glUniform4fv(Locate(property), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Shader::Set(ShaderProperty property, Texture& texture, int unit) {
    // A sampler uniform holds the number of a texture unit, not the texture itself.
    texture.Bind(unit);
    Set(property, unit);
}

}  // namespace Engine
