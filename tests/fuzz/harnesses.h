#pragma once

#include <array>
#include <string_view>

// The readers of outside bytes, each behind one entry that takes any bytes at all. An entry returns when the reader
// turned the bytes down in the way that it promises; anything else (a crash, an exception that escapes, a hang, a
// huge allocation) is a fault for the fuzzer or the corpus test to report.

namespace fuzz {

void ReadJsonSave(std::string_view bytes);
void ReadBinarySave(std::string_view bytes);
void ReadSettingsFile(std::string_view bytes);
void ReadPreferences(std::string_view bytes);
void ReadRemoteValues(std::string_view bytes);
void ReadGameKeys(std::string_view bytes);
void ReadRichText(std::string_view bytes);
void ReadSceneData(std::string_view bytes);

struct Harness {
    /// Also the name of its corpus folder.
    std::string_view name;
    void (*read)(std::string_view bytes);
};

inline constexpr std::array HARNESSES{
    Harness{"save_json", ReadJsonSave},         Harness{"save_binary", ReadBinarySave},
    Harness{"settings_file", ReadSettingsFile}, Harness{"preferences", ReadPreferences},
    Harness{"remote_values", ReadRemoteValues}, Harness{"game_keys", ReadGameKeys},
    Harness{"rich_text", ReadRichText},         Harness{"scene_data", ReadSceneData},
};

} // namespace fuzz
