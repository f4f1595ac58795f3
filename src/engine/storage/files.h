#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The system calls that kept files need, one a method, so that a test can fail any of them.
/// A call that fails throws std::system_error.
class FileSystem {
public:
    enum class Mode { Read, ReadNamed, CreateNew, Append, Folder };
    /// What an open descriptor leads to.
    enum class Kind { File, Folder, Pipe, Device, Socket };
    struct Status {
        Kind kind = Kind::File;
        std::uint64_t size = 0;
    };

    virtual ~FileSystem() = default;

    /// Only Mode::ReadNamed waits for the other end of a pipe, and only it and Mode::Folder follow a link.
    /// Mode::CreateNew fails when the name is taken, by a link too. A new file is for its owner alone.
    virtual int Open(const std::string& path, Mode mode);
    virtual Status StatusOf(int file);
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
    /// Empty when there is no such name. A link is not followed.
    virtual std::optional<std::size_t> SizeOf(const std::string& path);
    /// What an unprivileged program may still write on the disk that holds the folder.
    virtual std::uint64_t FreeBytes(const std::string& folder);
};

/// Something that stands where a kept file should be, and that is not one that the game could have written: a folder,
/// a pipe, a device, or a file far larger than any of ours. It is never read, since that could wait for ever or fill
/// the memory.
class UnusableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file operations on a FileSystem. They throw std::system_error. It has no state, so any thread may use a copy.
///
/// The names in the data folder are not to be trusted: no operation waits on what it finds there, nor reads it
/// without end. A write makes its way: what stands where its file goes is kept aside, and a folder that is gone is
/// made again. It says so in the line that it returns, empty when there was nothing to do, for the caller to log.
class FileStore {
public:
    /// The most that is read of one file: the game's own are a few KiB, so anything larger is not one of them.
    static constexpr std::uint64_t MAX_READ_BYTES = 4 * 1024 * 1024;
    /// The newest of the files kept aside, PATH.bad, PATH.bad2 and PATH.bad3, oldest first.
    static constexpr int KEPT_ASIDE = 3;

    /// Whose file it is. One of the game's own is read only when it is a regular file, never through a link. One
    /// that the user named on the command line is read as given: through a link, and from a pipe too.
    enum class Origin { Kept, Named };

    explicit FileStore(FileSystem& fileSystem) : system(&fileSystem) {}

    bool Exists(const std::string& path) const { return system->SizeOf(path).has_value(); }
    /// Empty when there is no such file. Throws UnusableFile for what its origin does not allow, and for more than
    /// MAX_READ_BYTES.
    std::optional<std::string> Read(const std::string& path, Origin origin = Origin::Kept) const;
    /// The one way to write a file that we keep. A crash or a full disk at any point leaves the old file or the
    /// new one, whole. The draft PATH.tmp is made new each time, so a link of that name is never written through.
    std::string Replace(const std::string& path, std::string_view bytes) const;
    /// For logs, which grow and may lose their last line. A link of that name is not followed.
    std::string Append(const std::string& path, std::string_view bytes) const;
    /// Renames an unusable file, or a link, to the first free one of PATH.bad, PATH.bad2 ... up to KEPT_ASIDE; when
    /// none is free, the oldest goes and the others move down a number. Returns the new path.
    std::string KeepAside(const std::string& path) const;
    /// KeepAside for a reader that plays on whatever happens to the file: the words that end its line in the log,
    /// "it is kept as PATH.bad" or why it could not be.
    std::string SetAside(const std::string& path) const;

    FileSystem& System() const { return *system; }

private:
    FileSystem* system;
};

/// The running application's files.
FileStore Files();

} // namespace engine
