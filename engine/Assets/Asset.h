#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Core/FieldReader.h"
#include "engine/Core/Ref.h"

namespace Engine {

/// The runtime's one loaded asset of that type and path; empty until it is first loaded.
std::shared_ptr<const void>& CachedAsset(const std::type_info& type, std::string_view path);

/// A shared, unchanging resource, or none. As a field it is written as its path.
/// `T` has `static T Load(std::string_view path)`, which throws a DataError, and may return a shared_ptr instead. With
/// `static T Parse(const FieldReader&)` it can also be written in place.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    /// For one that is made in code.
    Asset(std::shared_ptr<const T> value) : value(std::move(value)) {}

    /// Loads on first use. Throws a DataError when the asset is missing or faulty.
    static Asset Load(std::string_view path) {
        std::shared_ptr<const void>& cached = CachedAsset(typeid(T), path);
        if (!cached) cached = Adopt(T::Load(std::string(path))).value;
        return std::static_pointer_cast<const T>(cached);
    }

    template <class Made>
    static Asset Adopt(Made made) {
        if constexpr (std::is_same_v<Made, T>) {
            return std::shared_ptr<const T>(std::make_shared<T>(std::move(made)));
        } else {
            return std::shared_ptr<const T>(std::move(made));
        }
    }

    const T* Get() const { return value.get(); }
    explicit operator bool() const { return value != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!value) ThrowMissingReference(false);
        return *value;
    }

    friend bool operator==(const Asset&, const Asset&) = default;

private:
    std::shared_ptr<const T> value;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(const FieldReader& in, Asset<T>& asset) {
        if (in.IsNull()) {
            asset = nullptr;
            return;
        }
        if constexpr (requires { T::Parse(in); }) {
            if (!in.IsText()) {
                asset = Asset<T>::Adopt(T::Parse(in));
                return;
            }
        }
        const std::string& path = in.Text();
        try {
            asset = Asset<T>::Load(path);
        } catch (const DataError& error) {
            in.Fail(error.what());
        }
    }
};

}  // namespace Engine
