/*
 * Moves a playback position along with the clock and makes a device voice follow it, so the
 * position advances even when there is no device. Play, Pause, Resume and Stop set the state and
 * then call Sound or Silence. While playing, OnUpdate advances the position and calls Sound again,
 * which starts a voice if none is held and otherwise passes on the current volume and looping.
 */
#include "engine/audio/audio_source.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"

#include <cmath>

namespace engine {

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("file", &AudioClip::file).Required();
    fields.Add("length", &AudioClip::length).Required();
}

void MixerGroup::Describe(Fields<MixerGroup>& fields) {
    fields.Add("volume", &MixerGroup::volume);
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip);
    fields.Add("group", &AudioSource::group);
    fields.Add("volume", &AudioSource::volume);
    fields.Add("loops", &AudioSource::loops);
    fields.Add("playsOnCreate", &AudioSource::playsOnCreate);
    fields.Action("Play", &AudioSource::Play);
    fields.Action("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Rewinds and drops the old voice, so a second Play restarts the clip. Without a clip, or
    // while inactive, the source simply ends up stopped.
    Stop();
    if (clip && IsActiveAndEnabled()) {
        state = State::Playing;
        Sound();
    }
}

void AudioSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
        Silence();
    }
}

void AudioSource::Resume() {
    if (state == State::Paused && clip) {
        state = State::Playing;
        Sound();
    }
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    Silence();
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing;
}

float AudioSource::Position() const {
    return static_cast<float>(position);
}

void AudioSource::OnCreate() {
    if (playsOnCreate) {
        Play();
    }
}

void AudioSource::OnUpdate() {
    if (state != State::Playing) {
        return;
    }
    const double now = Time().UnscaledNow();
    // After a background pause `measuredAt` is empty, so this adds zero and the time spent away is
    // not counted.
    position += now - measuredAt.value_or(now);
    // A length of zero or less has to end here, because fmod by zero below would give NaN.
    if (!clip || clip->Length() <= 0 || (!loops && position >= clip->Length())) {
        Stop();
        return;
    }
    // A looping clip of 2 seconds at 4.5 goes on at 0.5. One that does not loop is already below
    // its length and is unchanged.
    position = std::fmod(position, clip->Length());
    Sound();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Silence();
    }
}

void AudioSource::Sound() {
    // A Play during the pause only sets the state; a later update starts the voice.
    if (App().IsPaused()) {
        return;
    }
    measuredAt = Time().UnscaledNow();
    AudioDevice* device = App().Options().audio;
    const float mixedVolume = volume * (group ? group->volume : 1);
    const auto start = [&] { voice = device->Start(Assets().FilePath(clip->File()), position, mixedVolume, loops); };
    // A voice is only ever set through a device, so the pointer needs no check here. A start that
    // throws stops the source, so it is not tried again at every update.
    if (voice) {
        device->Adjust(*voice, mixedVolume, loops);
    } else if (device && !Contain(this, start)) {
        Stop();
    }
}

void AudioSource::Silence() {
    measuredAt.reset();
    if (voice) {
        const AudioDevice::Voice stopped = *voice;
        voice.reset();
        App().Options().audio->Stop(stopped);
    }
}

} // namespace engine
