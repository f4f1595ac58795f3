#pragma once

#include "engine/assets/asset.h"

namespace LookCloser {

/// Makes two assets of class `T` the same thing when they have the same name, wherever their references are compared.
template <class T>
class EqualByName {
public:
    bool Equals(const T* other) const { return other && other->Name() == OwnName(); }
    std::size_t GetHashCode() const { return std::hash<std::string_view>()(OwnName()); }

    friend bool operator==(const engine::AssetRef<T>& left, const engine::AssetRef<T>& right) {
        return left ? left->Equals(right.get()) : !right;
    }

private:
    EqualByName() = default;
    friend T;

    std::string_view OwnName() const { return static_cast<const T*>(this)->Name(); }
};

} // namespace LookCloser
