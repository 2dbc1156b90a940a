#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Names a parameter of an animator, by its text or by an id worked out beforehand.
struct AnimatorParameter {
    enum class Type { Bool, Float, Integer, Trigger };

    constexpr AnimatorParameter(int id) : id(id) {}
    constexpr AnimatorParameter(std::string_view name) : id(IdOf(name)) {}
    constexpr AnimatorParameter(const char* name) : id(IdOf(name)) {}
    AnimatorParameter(const std::string& name) : id(IdOf(name)) {}

    static constexpr int IdOf(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    int id;
};

}  // namespace Engine
