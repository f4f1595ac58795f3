#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/data/reader.h"

#include <array>
#include <concepts>
#include <limits>
#include <map>

namespace engine {

class CopyMap;

/// How a field of type T is read from data and written to it. Specialise it, with `Read` and `Write`, to teach the
/// engine a new type; add `Copy` when plain assignment is not how a template's value reaches its copy.
template <class T>
struct Codec;

template <class T>
T ReadValue(const Reader& reader) {
    T value{};
    Codec<T>::Read(value, reader);
    return value;
}

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

template <>
struct Codec<bool> {
    static void Read(bool& value, const Reader& reader) { value = reader.Bool(); }
    static void Write(bool value, Writer writer) { writer.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
    static_assert(std::numeric_limits<T>::digits <= 63);
    static void Read(T& value, const Reader& reader) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(T value, Writer writer) { writer.Integer(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Reader& reader) { value = reader.Float(); }
    static void Write(float value, Writer writer) { writer.Float(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const Reader& reader) { value = reader.Number(); }
    static void Write(double value, Writer writer) { writer.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Reader& reader) { value = reader.String(); }
    static void Write(const std::string& value, Writer writer) { writer.String(value); }
};

/// [x, y], [x, y, z] or [x, y, z, w].
template <glm::length_t Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(glm::vec<Size, float>& value, const Reader& reader) {
        std::array<float, Size> numbers{};
        reader.Floats(numbers, Size);
        for (glm::length_t i = 0; i < Size; ++i) {
            value[i] = numbers[i];
        }
    }
    static void Write(const glm::vec<Size, float>& value, Writer writer) {
        writer.BeginList();
        for (glm::length_t i = 0; i < Size; ++i) {
            writer.Item().Float(value[i]);
        }
    }
};

template <>
struct Codec<Vec2i> {
    static void Read(Vec2i& value, const Reader& reader);
    static void Write(Vec2i value, Writer writer);
};

/// Euler angles in degrees: [x, y, z], or z alone.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Reader& reader);
    static void Write(Quat value, Writer writer);
};

/// [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Reader& reader);
    static void Write(const Rect& value, Writer writer);
};

/// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(Color& value, const Reader& reader);
    static void Write(Color value, Writer writer);
};

/// An enumeration goes by name. Beside it, list the names in the order of the values, which count from zero:
///     constexpr auto EnumNames(Side) { return engine::Names("Left", "Right"); }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> Names(Texts... names) {
    return {names...};
}

template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    return EnumNames(value).at(static_cast<std::size_t>(value));
}

template <NamedEnum T>
struct Codec<T> {
    static void Read(T& value, const Reader& reader) { value = static_cast<T>(reader.OneOf(EnumNames(T{}))); }
    static void Write(T value, Writer writer) { writer.String(NameOf(value)); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Reader& reader) {
        list.clear();
        reader.ForEachItem([&](const Reader& item) { Codec<T>::Read(list.emplace_back(), item); });
    }
    static void Write(const std::vector<T>& list, Writer writer) {
        writer.BeginList();
        for (const T& item : list) {
            Codec<T>::Write(item, writer.Item());
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& item : from) {
            CopyValue(to.emplace_back(), item, copies);
        }
    }
};

/// A map from names to values, written as a record.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

template <class T>
struct Codec<NameMap<T>> {
    static void Read(NameMap<T>& map, const Reader& reader) {
        map.clear();
        reader.ForEachMember(
            [&](std::string_view name, const Reader& item) { Codec<T>::Read(map[std::string(name)], item); });
    }
    static void Write(const NameMap<T>& map, Writer writer) {
        writer.BeginRecord();
        for (const auto& [name, item] : map) {
            Codec<T>::Write(item, writer.Member(name));
        }
    }
    static void Copy(NameMap<T>& to, const NameMap<T>& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [name, item] : from) {
            CopyValue(to[name], item, copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Reader& reader) {
        value.reset();
        if (!reader.IsNull()) {
            Codec<T>::Read(value.emplace(), reader);
        }
    }
    static void Write(const std::optional<T>& value, Writer writer) {
        if (value) {
            Codec<T>::Write(*value, writer);
        }
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) {
            CopyValue(to.emplace(), *from, copies);
        }
    }
};

} // namespace engine
