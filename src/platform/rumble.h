#pragma once

#include <chrono>
#include <memory>

namespace platform {

/// The first vibration motor of the machine. Without one it does nothing.
class Rumble {
public:
    Rumble();
    ~Rumble();

    bool IsSupported() const { return motor != nullptr; }
    /// Replaces the running vibration. `strength` goes from 0 to 1.
    void Play(float strength, std::chrono::milliseconds duration);
    void Stop();

private:
    struct Motor;

    std::unique_ptr<Motor> motor;
};

} // namespace platform
