#pragma once

#include "engine/core/routine.h"
#include "engine/data/fields.h"

/// The way into the framework's test scene and back. `KivoFramework::DebugOptions()` gives the run's one.
class KivoFrameworkDebugOptions final : public engine::Owner {
public:
    static void Describe(engine::Fields<KivoFrameworkDebugOptions>& fields);

    /// Saves the game and puts the test scene in place of all others. It is refused during the start-up.
    void LoadTestScene();
    /// Brings the game back, with its adverts.
    void UnloadTestScene();
    /// Puts the token by which the remote service knows this installation on the clipboard.
    void CopyInstanceId();

private:
    engine::Routine CREnter();

    /// Empty unless the test scene stands in for them.
    std::vector<std::string> previousScenes;
};
