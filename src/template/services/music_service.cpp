/*
 * Plays pieces of music, each through its own audio source. musicList holds the pieces on offer,
 * activeMusicList those that were asked to play and have not been stopped. A key names a piece by
 * name, type or reference; Get resolves it for the playing methods, and the codec reads and writes
 * it as data. While any piece is active, a routine started by Play stops those that have ended and
 * do not loop.
 */
#include "template/services/music_service.h"

#include "template/extensions/string_extensions.h"

namespace KivoGames::MusicSystem {
using namespace engine;
using StringExtensions::Trim;

namespace {

constexpr float CLEAN_UP_SECONDS = 1;
/// A source no further in than this has not begun.
constexpr float START_POSITION = 1e-6f;

using MusicList = std::vector<Ref<IMusic>>;

bool Holds(const MusicList& list, Ref<IMusic> music) {
    return std::ranges::find(list, music) != list.end();
}

// The key must hold a name or a type. With a reference, std::get would throw at the first live
// piece, so Get deals with those beforehand.
Ref<IMusic> FirstWith(const MusicList& list, const MusicKey& nameOrType) {
    const auto* const name = std::get_if<std::string>(&nameOrType);
    const std::string wanted = name ? Trim(*name) : std::string();
    const auto match = std::ranges::find_if(list, [&](const Ref<IMusic>& music) {
        return music && (name ? Trim(music->Name()) == wanted : music->Type() == std::get<MusicType>(nameOrType));
    });
    return match == list.end() ? nullptr : *match;
}

} // namespace

void MusicService::Describe(Fields<MusicService>& fields) {
    fields.Add("musicMixerGroup", &MusicService::musicMixerGroup);
    fields.Add("isMusicEnabled", &MusicService::isMusicEnabled).Mark(SaveSystem::SavedAs("Kivo.Music.IsMusicEnabled"));
    fields.Action("Play", &MusicService::Play);
    fields.Action("Pause", &MusicService::Pause);
    fields.Action("UnPause", &MusicService::UnPause);
    fields.Action("Stop", &MusicService::Stop);
    fields.Action("PauseAll", &MusicService::PauseAll);
    fields.Action("UnPauseAll", &MusicService::UnPauseAll);
    fields.Action("StopAll", &MusicService::StopAll);
    fields.Action("Toggle", &MusicService::Toggle);
}

void MusicService::Add(Ref<IMusic> music) {
    if (Holds(musicList, music)) {
        return;
    }
    // A namesake or a piece of the same type is added despite the warning, but a search finds the
    // one that was added earlier.
    if (FirstWith(musicList, music->Name()) || FirstWith(musicList, music->Type())) {
        LogWarning("Multiple music items added: {}", music->Name());
    }
    musicList.push_back(music);
}

void MusicService::Remove(Ref<IMusic> music) {
    if (Holds(musicList, music)) {
        // Passes the piece itself rather than its name, so a namesake plays on.
        Stop(music);
        std::erase(musicList, music);
    }
}

Ref<IMusic> MusicService::Get(const MusicKey& key) const {
    // A reference comes back as it is, even if it is empty or was never added, and without a
    // warning.
    if (const auto* const music = std::get_if<Ref<IMusic>>(&key)) {
        return *music;
    }
    const Ref<IMusic> found = FirstWith(musicList, key);
    if (!found) {
        const auto* const name = std::get_if<std::string>(&key);
        LogWarning("Can't find music: {}", name ? std::string_view(*name) : NameOf(std::get<MusicType>(key)));
    }
    return found;
}

void MusicService::Play(const MusicKey& key) {
    const Ref<IMusic> music = Get(key);
    if (!music || music->AudioSource()->IsPlaying()) {
        return;
    }
    // Done before isMusicEnabled is checked, so a piece asked for while the music is off is listed
    // as active too.
    if (!Holds(activeMusicList, music)) {
        activeMusicList.push_back(music);
    }
    if (!isMusicEnabled) {
        return;
    }
    // First, or the clean-up would take the piece for finished.
    music->AudioSource()->Play();
    // One routine serves all pieces. A looping piece does not end by itself and so does not start
    // it.
    if (!music->Loop() && !cleanUpRoutine.IsRunning()) {
        cleanUpRoutine = Start(CRCleanUp());
    }
}

void MusicService::Pause(const MusicKey& key) {
    if (const Ref<IMusic> music = Get(key)) {
        music->AudioSource()->Pause();
    }
}

void MusicService::UnPause(const MusicKey& key) {
    const Ref<IMusic> music = Get(key);
    if (!music) {
        return;
    }
    // A piece that was only listed while the music was off still stands at 0 and goes through
    // Play, which also sees to the clean-up. One paused at 12.5 seconds resumes there.
    if (music->AudioSource()->Position() <= START_POSITION) {
        Play(music);
    } else {
        music->AudioSource()->Resume();
    }
}

void MusicService::Stop(const MusicKey& key) {
    if (const Ref<IMusic> music = Get(key)) {
        std::erase(activeMusicList, music);
        music->AudioSource()->Stop();
    }
}

void MusicService::Toggle() {
    // The flag has to change before the pieces are resumed, since Play stops short while it is
    // off.
    isMusicEnabled = !isMusicEnabled;
    OnMusicStatusChanged(isMusicEnabled);
    if (isMusicEnabled) {
        UnPauseAll();
    } else {
        PauseAll();
    }
}

void MusicService::ForEachActive(void (MusicService::*operation)(const MusicKey&)) {
    // Runs over a copy, because an operation such as Stop erases from the list itself.
    for (const Ref<IMusic>& music : MusicList(activeMusicList)) {
        (this->*operation)(music);
    }
}

Routine MusicService::CRCleanUp() {
    const auto isFinished = [](const Ref<IMusic>& music) {
        return music && !music->Loop() && !music->AudioSource()->IsPlaying();
    };
    // Looping pieces keep the list filled and the routine running. Once it has ended, the next
    // Play of a piece that does not loop starts a new one.
    while (!activeMusicList.empty()) {
        // From the end, since Stop takes the piece off the list.
        for (std::size_t i = activeMusicList.size(); i-- > 0;) {
            // With three pieces i runs 2, 1, 0. If piece 1 goes, the old piece 2 moves into its
            // place but has been checked already.
            if (isFinished(activeMusicList[i])) {
                Stop(activeMusicList[i]);
            }
        }
        co_await Seconds(CLEAN_UP_SECONDS);
    }
}

} // namespace KivoGames::MusicSystem

namespace engine {
using namespace KivoGames::MusicSystem;

// A record holds a type, a string that begins with '@' a reference, and any other string a name. A
// name that itself begins with '@' would therefore be read as a reference.
void Codec<MusicKey>::Read(MusicKey& key, const Reader& reader) {
    if (reader.IsRecord()) {
        key = ReadValue<MusicType>(reader.Member("type"));
    } else if (reader.String().starts_with('@')) {
        key = ReadValue<Ref<IMusic>>(reader);
    } else {
        key = reader.String();
    }
}

void Codec<MusicKey>::Write(const MusicKey& key, Writer writer) {
    std::visit(
        [&]<class Form>(const Form& form) {
            // Only a type is wrapped in a "type" member, which is how Read tells it from the two
            // forms written as they are.
            Codec<Form>::Write(form, std::same_as<Form, MusicType> ? writer.Member("type") : writer);
        },
        key);
}

} // namespace engine
