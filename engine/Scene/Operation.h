/*
 * Lets content call component methods by name. The macro writes a static function that lists the
 * base's operations and then the type's own, and OperationList::Of runs it to fill a list. Add
 * turns each method pointer into two plain functions, one that converts the argument and calls,
 * and one that converts it only to see whether that throws. The method's parameter type, found at
 * compile time, picks the conversion.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Core/Fields.h"

/// Names the methods that content may call, beyond those of the base: from a button's Action or an animation's event.
/// Each takes nothing, or one flag, number, enumeration or text, and is not overloaded.
#define ENGINE_OPERATIONS(Type, Base, ...)                          \
    friend struct ::Engine::FieldAccess;                            \
    static void ListOperations(auto& operationList) {               \
        ::Engine::FieldAccess::ListOperations<Base>(operationList); \
        ENGINE_RESCAN(ENGINE_ADD_OPERATIONS(Type, __VA_ARGS__))     \
    }

// Each rescan lets the list macro call itself once more, up to 21 times.
#define ENGINE_ADD_OPERATIONS(Type, first, ...)             \
    operationList.template Add<Type, &Type::first>(#first); \
    __VA_OPT__(ENGINE_ADD_MORE ENGINE_NO_ARGUMENTS(Type, __VA_ARGS__))
// Named without brackets in the list macro, so it stays as it is until ENGINE_NO_ARGUMENTS has
// become (). The next rescan then sees a call, at a point where the list macro may expand again.
#define ENGINE_ADD_MORE() ENGINE_ADD_OPERATIONS
#define ENGINE_NO_ARGUMENTS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

namespace Engine {

class Component;

using Argument = std::variant<std::monostate, bool, double, std::string>;

/// A method that can be called by name. One that takes nothing ignores the argument.
struct Operation {
    // A view of the text that the macro makes from the method's name, a literal that lives as long
    // as the program. Other callers of Add must pass a name that outlives the list.
    std::string_view name;
    // The component must be of the type whose list this came from, or derived from it: the cast
    // inside is not checked at run time.
    void (*call)(Component&, const Argument&);
    /// Throws if the method cannot take the argument.
    void (*check)(const Argument&);
};

class OperationList {
public:
    template <class T>
    static OperationList Of() {
        OperationList list;
        FieldAccess::ListOperations<T>(list);
        return list;
    }

    template <class T, auto Method>
    void Add(std::string_view name) {
        using Parameter = decltype(ParameterOf(Method));
        // Type and method are template parameters, so the lambda captures nothing and can become a
        // plain function pointer.
        const auto call = [](Component& component, const Argument& argument) {
            if constexpr (std::is_same_v<Parameter, std::monostate>) {
                (static_cast<T&>(component).*Method)();
            } else {
                (static_cast<T&>(component).*Method)(Convert<Parameter>(argument));
            }
        };
        // The check shares Convert with the call, so both reject the same arguments.
        operations.push_back({name, call, [](const Argument& argument) { Convert<Parameter>(argument); }});
    }

    // Null when there is no such name. The pointer leads into the list, so it is valid while the
    // list lives and nothing more is added.
    const Operation* Find(std::string_view name) const;

private:
    // These overloads have no bodies, as they serve only within decltype. Decay turns a const
    // std::string& parameter into std::string, a type that Convert can return by value.
    template <class Result, class Class>
    static std::monostate ParameterOf(Result (Class::*)());
    template <class Result, class Class>
    static std::monostate ParameterOf(Result (Class::*)() const);
    template <class Result, class Class, class Parameter>
    static std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
    template <class Result, class Class, class Parameter>
    static std::decay_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

    static bool FlagOf(const Argument& argument);
    static double NumberOf(const Argument& argument);
    static const std::string& TextOf(const Argument& argument);
    static std::int64_t MemberOf(const Argument& argument, const EnumTable& table);

    // The order of the cases matters: bool also counts as an integral type, so it must be caught
    // before the numbers.
    template <class T>
    static T Convert([[maybe_unused]] const Argument& argument) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            return FlagOf(argument);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(TruncateToInt(NumberOf(argument)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(NumberOf(argument));
        } else if constexpr (NamedEnum<T>) {
            return static_cast<T>(MemberOf(argument, EnumTableOf(T{})));
        } else {
            return T(TextOf(argument));
        }
    }

    // Base operations come before the type's own, which is why Find searches from the back.
    std::vector<Operation> operations;
};

template <>
struct Codec<Argument> {
    static void Read(const FieldReader& in, Argument& argument);
};

}  // namespace Engine
