/*
 * Links whoever loads with whoever shows progress through one hub for the run, so that neither
 * needs to know the other. It carries two kinds of news: steps, each an amount to add, and scene
 * operations, which a listener follows for itself. The type of the argument decides which of the
 * two events is used.
 */
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_manager.h"

namespace KivoGames::Framework::UI::Events {

/// The hub through which whoever loads something tells whoever shows progress.
class ProgressEvent {
public:
    // The parameter type of the method selects the overload: one that takes a float goes to
    // OnProgress, one that takes a SceneOperation reference to OnSceneProgress.
    template <class Listener>
    using Progress = void (Listener::*)(float step);
    template <class Listener>
    using SceneProgress = void (Listener::*)(const engine::SceneOperation&);

    static ProgressEvent& Instance() { return engine::PerRun<ProgressEvent>(); }

    static void Invoke(float step) { Instance().OnProgress(step); }
    // Listeners get a reference, so one that follows the operation after the call should keep a
    // copy.
    static void Invoke(const engine::SceneOperation& operation) { Instance().OnSceneProgress(operation); }

    template <class Listener>
    static void AddListener(Listener* listener, Progress<Listener> method) {
        Instance().OnProgress.Add(listener, method);
    }
    template <class Listener>
    static void AddListener(Listener* listener, SceneProgress<Listener> method) {
        Instance().OnSceneProgress.Add(listener, method);
    }
    // Give the same listener and method as in AddListener, since the pair identifies the
    // subscription.
    template <class Listener>
    static void RemoveListener(Listener* listener, Progress<Listener> method) {
        Instance().OnProgress.Remove(listener, method);
    }
    template <class Listener>
    static void RemoveListener(Listener* listener, SceneProgress<Listener> method) {
        Instance().OnSceneProgress.Remove(listener, method);
    }

    engine::Event<float> OnProgress;
    engine::Event<const engine::SceneOperation&> OnSceneProgress;
};

} // namespace KivoGames::Framework::UI::Events
