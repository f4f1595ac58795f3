#pragma once

#include "engine/storage/files.h"

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace support {

/// The real disk, except that one chosen call fails, that writes go a few bytes at a time, and that a test may hold
/// them.
class FailingDisk final : public engine::FileSystem {
public:
    /// The `number`th call from now fails, counting from 1.
    void FailCall(int number) { callsLeft = number; }
    /// Whether that call has come. Afterwards nothing fails.
    bool Disarm() { return std::exchange(callsLeft, 0) <= 0; }

    int Open(const std::string& path, Mode mode) override {
        return Count("cannot open " + path), FileSystem::Open(path, mode);
    }
    Status StatusOf(int file) override { return Count(), FileSystem::StatusOf(file); }
    std::size_t Read(int file, std::span<char> into) override { return Count(), FileSystem::Read(file, into); }
    std::size_t Write(int file, std::string_view bytes) override {
        if (beforeWrite) {
            beforeWrite(bytes);
        }
        return Count(), FileSystem::Write(file, bytes.substr(0, 64));
    }
    void Sync(int file) override { Count(), FileSystem::Sync(file); }
    void Close(int file) override { FileSystem::Close(file), Count(); }
    void Rename(const std::string& from, const std::string& to) override {
        Count("cannot rename " + from), FileSystem::Rename(from, to);
    }
    void Remove(const std::string& path) override {
        if (beforeRemove) {
            beforeRemove(path);
        }
        Count("cannot remove " + path), FileSystem::Remove(path);
    }
    std::uint64_t FreeBytes(const std::string& folder) override {
        return freeBytes.value_or(FileSystem::FreeBytes(folder));
    }

    /// Runs before every write with the bytes that are to be written, on the thread that writes. Set it while no
    /// write is on its way.
    std::function<void(std::string_view bytes)> beforeWrite;
    /// The same before every removal, the first call of each whole-file write.
    std::function<void(const std::string& path)> beforeRemove;
    /// Stands for a disk that is that full, whatever the real one holds.
    std::optional<std::uint64_t> freeBytes;

private:
    /// Says what the real call would: those that are given a path name it.
    void Count(const std::string& what = {}) {
        if (callsLeft > 0 && --callsLeft == 0) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), what);
        }
    }

    int callsLeft = 0;
};

} // namespace support
