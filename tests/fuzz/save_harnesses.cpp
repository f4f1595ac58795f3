#include "fuzz_run.h"
#include "harnesses.h"
#include "template/save/save_data.h"

namespace fuzz {

using namespace KivoGames::SaveSystem;

namespace {

/// Whatever a form reads, it must write again and read back as the same; bytes compare NaNs too.
void ReadAndRoundTrip(std::string_view bytes, SaveData (*read)(std::string_view),
                      std::string (*write)(const SaveData&)) {
    SaveData data;
    try {
        data = read(bytes);
    } catch (const engine::DataError&) {
        return;
    }
    const std::string written = write(data);
    if (write(read(written)) != written) {
        throw BrokenPromise("the save data does not come back as it was written");
    }
}

} // namespace

void ReadJsonSave(std::string_view bytes) {
    ReadAndRoundTrip(bytes, KivoGames::SaveSystem::ReadJsonSave, WriteJsonSave);
}

void ReadBinarySave(std::string_view bytes) {
    ReadAndRoundTrip(bytes, KivoGames::SaveSystem::ReadBinarySave, WriteBinarySave);
}

} // namespace fuzz
