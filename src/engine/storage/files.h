#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The system calls that kept files need, one a method, so that a test can fail any of them.
/// A call that fails throws std::system_error.
class FileSystem {
public:
    enum class Mode { Read, CreateNew, Append, Folder };

    virtual ~FileSystem() = default;

    /// Mode::CreateNew fails when the name is taken, by a link too; Mode::Append never follows a link. A new file is
    /// for its owner alone.
    virtual int Open(const std::string& path, Mode mode);
    /// Both may do less than asked. Reading gives 0 at the end.
    virtual std::size_t Read(int file, std::span<char> into);
    virtual std::size_t Write(int file, std::string_view bytes);
    virtual void Sync(int file);
    /// The descriptor is gone even when this throws.
    virtual void Close(int file);
    virtual void Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
    /// With its missing parents.
    virtual void CreateFolder(const std::string& path);
    /// Empty when there is no such file.
    virtual std::optional<std::size_t> SizeOf(const std::string& path);
    /// What an unprivileged program may still write on the disk that holds the folder.
    virtual std::uint64_t FreeBytes(const std::string& folder);
};

/// Whole-file operations on a FileSystem. They throw std::system_error. It has no state, so any thread may use a copy.
class FileStore {
public:
    explicit FileStore(FileSystem& fileSystem) : system(&fileSystem) {}

    bool Exists(const std::string& path) const { return system->SizeOf(path).has_value(); }
    /// Empty when there is no such file.
    std::optional<std::string> Read(const std::string& path) const;
    /// The one way to write a file that we keep. A crash or a full disk at any point leaves the old file or the
    /// new one, whole. The draft PATH.tmp is made new each time, so a link of that name is never written through.
    void Replace(const std::string& path, std::string_view bytes) const;
    /// For logs, which grow and may lose their last line. A link of that name is not followed.
    void Append(const std::string& path, std::string_view bytes) const;
    /// Renames an unreadable file, or a link, to PATH.bad, or PATH.bad2 and so on when that exists. Returns the new
    /// path.
    std::string KeepAside(const std::string& path) const;

    FileSystem& System() const { return *system; }

private:
    FileSystem* system;
};

/// The running application's files.
FileStore Files();

} // namespace engine
