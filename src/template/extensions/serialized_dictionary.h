#pragma once

#include "engine/data/fields.h"

#include <unordered_map>

namespace KivoGames::Utilities {

/// A hash map that scene data stores as two parallel lists: {"keyData": ["a", "b"], "valueData": [1, 2]}.
/// A key that is listed twice keeps its last value, and what one list has beyond the other's end is ignored.
template <class Key, class Value>
class SerializedDictionary : public std::unordered_map<Key, Value> {
public:
    /// The stored form. It exists only while the map is read or written, so it is never out of date.
    struct Lists {
        static void Describe(engine::Fields<Lists>& fields) {
            fields.Add("keyData", &Lists::keyData);
            fields.Add("valueData", &Lists::valueData);
        }

        std::vector<Key> keyData;
        std::vector<Value> valueData;
    };

    Lists ToLists() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        return lists;
    }

    void FillFrom(const Lists& lists) {
        this->clear();
        for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
            this->insert_or_assign(lists.keyData[i], lists.valueData[i]);
        }
    }
};

template <class T>
concept StoredAsLists = std::derived_from<T, SerializedDictionary<typename T::key_type, typename T::mapped_type>>;

} // namespace KivoGames::Utilities

namespace engine {

template <KivoGames::Utilities::StoredAsLists Dictionary>
struct Codec<Dictionary> {
    using Lists = typename Dictionary::Lists;

    static void Read(Dictionary& map, const Reader& reader) { map.FillFrom(ReadValue<Lists>(reader)); }
    static void Write(const Dictionary& map, Writer writer) { Codec<Lists>::Write(map.ToLists(), writer); }
    static void Copy(Dictionary& to, const Dictionary& from, const CopyMap& copies) {
        Lists copied;
        CopyValue(copied, from.ToLists(), copies);
        to.FillFrom(copied);
    }
};

} // namespace engine
