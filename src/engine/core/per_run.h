#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Holds what would otherwise be static, one object a type, and ends with the Application. Main thread only.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Throws outside a run.
    static RunState& Current();

    template <class T>
    T& Get() {
        static const std::size_t index = NewIndex();
        if (index >= byType.size() || !byType[index]) {
            Keep(index, std::make_shared<T>());
        }
        return *static_cast<T*>(byType[index]);
    }

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> object;
    };

    static std::size_t NewIndex();
    void Keep(std::size_t index, std::shared_ptr<void> object);

    std::vector<void*> byType;
    std::vector<Entry> inOrderMade;
};

/// This run's one `T`, made on first use and destroyed, newest first, after the last scene.
template <class T>
T& PerRun() {
    return RunState::Current().Get<T>();
}

} // namespace engine
