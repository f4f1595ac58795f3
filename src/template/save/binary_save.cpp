/*
 * Writes save data as compact bytes and reads them back. Put and Take are mirror images that move
 * one fixed-width value at a time, so the writer and the reader must name the same types in the
 * same order. The reader uses up its view from the front, and TakeBytes checks each step against
 * what is left.
 */
#include "template/save/save_data.h"

#include <bit>

namespace KivoGames::SaveSystem {
using namespace engine;

namespace {

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

constexpr std::string_view SIGNATURE = "KivoSave\x01";

using Length = std::uint32_t;
using TypePosition = std::uint8_t;

template <class T>
using BytesOf = std::array<char, sizeof(T)>;

// The width follows from T alone, so a caller casts to Length or TypePosition to fix the layout.
template <class T>
void Put(std::string& bytes, T value) {
    const auto raw = std::bit_cast<BytesOf<T>>(value);
    bytes.append(raw.data(), raw.size());
}

/// Takes them off the front of `rest`. No length in the file is believed before its bytes are seen.
std::string_view TakeBytes(std::string_view& rest, std::size_t count) {
    if (count > rest.size()) {
        throw DataError("the save data is cut short");
    }
    const std::string_view taken = rest.substr(0, count);
    // The result still points into the caller's buffer and is valid only as long as that is.
    rest.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& rest) {
    if constexpr (std::same_as<T, bool>) {
        // Not every byte is a valid bool.
        return Take<char>(rest) != 0;
    } else {
        BytesOf<T> raw;
        std::ranges::copy(TakeBytes(rest, raw.size()), raw.begin());
        return std::bit_cast<T>(raw);
    }
}

} // namespace

std::string WriteBinarySave(const SaveData& data) {
    std::string bytes(SIGNATURE);
    Put(bytes, static_cast<Length>(data.size()));
    for (const auto& [key, value] : data) {
        Put(bytes, static_cast<Length>(key.size()));
        bytes += key;
        Put(bytes, static_cast<TypePosition>(value.index()));
        // An entry with key "a" and the int 3 takes 4 + 1 + 1 + 4 = 10 bytes: key length, key,
        // type 1, value.
        std::visit([&](auto typed) { Put(bytes, typed); }, value);
    }
    return bytes;
}

SaveData ReadBinarySave(std::string_view bytes) {
    if (TakeBytes(bytes, SIGNATURE.size()) != SIGNATURE) {
        throw DataError("this is not save data in the binary form");
    }
    SaveData data;
    // Nothing is reserved from the count. One larger than the entries that follow ends in the
    // error of TakeBytes.
    for (auto left = Take<Length>(bytes); left > 0; --left) {
        const auto keyLength = Take<Length>(bytes);
        const std::string_view key = TakeBytes(bytes, keyLength);
        // The blank value carries the stored type, by which the visit below chooses T and so how
        // many bytes to take.
        SaveValue value = BlankValue(Take<TypePosition>(bytes));
        std::visit([&]<class T>(T& typed) { typed = Take<T>(bytes); }, value);
        data.emplace(key, value);
    }
    // Bytes left after the last entry mean that the count and the content disagree, so the save is
    // refused as a whole.
    if (!bytes.empty()) {
        throw DataError("the save data goes on after its end");
    }
    return data;
}

} // namespace KivoGames::SaveSystem
