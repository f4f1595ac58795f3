/*
 * Reads, replaces and appends to files, and moves aside what stands in their place. FileSystem
 * wraps the system calls and turns their failures into std::system_error, whose code FileStore
 * uses to choose between giving up, making a folder again and keeping an obstacle under another
 * name. Between the two, OpenFile holds a descriptor, adds the path to errors and closes what is
 * left open. Replace and Append return a note when they had to put something right, and an empty
 * string otherwise.
 */
#include "engine/storage/files.h"

#include "engine/application.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

/// Repeats a system call that a signal interrupted, and throws when it fails.
template <class SystemCall>
auto Checked(const std::string& what, SystemCall call) {
    for (;;) {
        const auto result = call();
        // A negative result means failure in these calls. What leaves here is never negative, so
        // Read and Write may turn it into an unsigned size.
        if (result >= 0) {
            return result;
        }
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), what);
        }
    }
}

/// For clearing up after a failure, which is the error worth reporting.
template <class Step>
void Quietly(Step step) {
    try {
        step();
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch): the failure before it is the one to report
    }
}

constexpr std::array KIND_NAMES{"a file", "a folder", "a pipe", "a device", "a socket"};

bool IsMissing(const std::system_error& error) {
    return error.code() == std::errc::no_such_file_or_directory;
}

/// The calls on a descriptor know no path, so their errors are given the file's name here.
class OpenFile {
public:
    OpenFile(FileSystem& fileSystem, std::string filePath, FileSystem::Mode mode)
        : system(fileSystem), path(std::move(filePath)), file(system.Open(path, mode)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (file >= 0) {
            // Reading leaves the closing to this. After a write, Replace and Append call Close
            // themselves, so that an error reported there is not swallowed.
            Quietly([this] { Close(); });
        }
    }

    /// What was opened, which must be a regular file, or a pipe where `pipes` says so.
    FileSystem::Status ExpectFile(bool pipes = false) {
        // Asks the descriptor, not the path, so the answer holds for what was opened even if the
        // path has since been given to something else.
        const FileSystem::Status status = Naming("look at", [&] { return system.StatusOf(file); });
        if (status.kind != FileSystem::Kind::File && !(pipes && status.kind == FileSystem::Kind::Pipe)) {
            throw UnusableFile(
                fmt::format("{} is {}, not a file", path, KIND_NAMES.at(static_cast<std::size_t>(status.kind))));
        }
        return status;
    }

    /// Stops at MAX_READ_BYTES, also for a file that grows while it is read.
    std::string ReadAll(bool pipes) {
        const std::uint64_t size = ExpectFile(pipes).size;
        std::string bytes;
        std::array<char, 16384> block;
        // The stated size refuses a big file before a byte is read; the running count catches a
        // growing file or a long pipe. A file of exactly the limit passes, since one more read
        // returns 0. One byte more ends the loop and throws.
        while (size <= FileStore::MAX_READ_BYTES && bytes.size() <= FileStore::MAX_READ_BYTES) {
            const std::size_t count = Naming("read", [&] { return system.Read(file, block); });
            if (count == 0) {
                return bytes;
            }
            bytes.append(block.data(), count);
        }
        throw UnusableFile(fmt::format("{} holds more than the {} MiB that the game ever reads", path,
                                       FileStore::MAX_READ_BYTES >> 20U));
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // One write may take only a part: if 4 of 10 bytes go, the next turn offers the other
            // 6.
            bytes.remove_prefix(Naming("write", [&] { return system.Write(file, bytes); }));
        }
    }

    void Sync() {
        Naming("flush", [&] { system.Sync(file); });
    }
    void Close() {
        // The descriptor is forgotten before the call, so that after a failed close the destructor
        // does not try again.
        Naming("close", [&] { system.Close(std::exchange(file, -1)); });
    }

private:
    template <class Step>
    auto Naming(const char* verb, Step step) -> decltype(step()) {
        try {
            return step();
        } catch (const std::system_error& error) {
            // Keeps the code, by which callers tell errors apart, and replaces only the text.
            throw std::system_error(error.code(), fmt::format("cannot {} {}", verb, path));
        }
    }

    FileSystem& system;
    std::string path;
    // Must stay below `path`: members are initialised in this order, and Open is given the stored
    // path.
    int file;
};

std::string FolderOf(const std::string& path) {
    // Made absolute first, since the parent of a bare name such as save.dat would be an empty path
    // rather than the working folder.
    return std::filesystem::absolute(path).parent_path();
}

/// For a write that finds its folder gone: makes it again, and says so.
std::string MakeFolderOf(FileSystem& system, const std::string& path) {
    system.CreateFolder(FolderOf(path));
    return fmt::format("The folder of {} was gone, and is made again.", path);
}

std::string AsideName(const std::string& path, int number) {
    return number == 1 ? path + ".bad" : fmt::format("{}.bad{}", path, number);
}

} // namespace

int FileSystem::Open(const std::string& path, Mode mode) {
    // Indexed by Mode, so the order must follow that enum. O_EXCL makes creation fail where
    // something already stands, and O_NOFOLLOW makes a link at the end of the path an error
    // instead of opening its target.
    constexpr std::array FLAGS{O_RDONLY | O_NOFOLLOW, O_RDONLY, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                               O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, O_RDONLY | O_DIRECTORY};
    // Opening a pipe would wait for its other end. On the regular files that are then read or written, the flag
    // changes nothing. Only a file that the user named may keep us waiting, since reading it is what was asked.
    const int wait = mode == Mode::ReadNamed ? 0 : O_NONBLOCK;
    const int flags = FLAGS[static_cast<std::size_t>(mode)] | wait | O_CLOEXEC;
    return Checked("cannot open " + path, [&] { return ::open(path.c_str(), flags, S_IRUSR | S_IWUSR); });
}

FileSystem::Status FileSystem::StatusOf(int file) {
    struct stat status {};
    Checked("cannot look at", [&] { return ::fstat(file, &status); });
    const auto kind = S_ISREG(status.st_mode)    ? Kind::File
                      : S_ISDIR(status.st_mode)  ? Kind::Folder
                      : S_ISFIFO(status.st_mode) ? Kind::Pipe
                      : S_ISSOCK(status.st_mode) ? Kind::Socket
                                                 : Kind::Device;
    return {kind, static_cast<std::uint64_t>(status.st_size)};
}

std::size_t FileSystem::Read(int file, std::span<char> into) {
    return Checked("cannot read", [&] { return ::read(file, into.data(), into.size()); });
}

std::size_t FileSystem::Write(int file, std::string_view bytes) {
    return Checked("cannot write", [&] { return ::write(file, bytes.data(), bytes.size()); });
}

void FileSystem::Sync(int file) {
    Checked("cannot flush", [&] { return ::fsync(file); });
}

void FileSystem::Close(int file) {
    // Never repeated: the descriptor may already be another thread's.
    if (::close(file) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot close");
    }
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
    Checked("cannot rename " + from, [&] { return ::rename(from.c_str(), to.c_str()); });
}

void FileSystem::Remove(const std::string& path) {
    Checked("cannot remove " + path, [&] { return ::unlink(path.c_str()); });
}

void FileSystem::CreateFolder(const std::string& path) {
    std::filesystem::create_directories(path);
}

std::optional<std::size_t> FileSystem::SizeOf(const std::string& path) {
    struct stat status {};
    // A link is looked at itself, so one whose target is gone still counts as present.
    if (::lstat(path.c_str(), &status) == 0) {
        return status.st_size;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        return std::nullopt;
    }
    throw std::system_error(errno, std::generic_category(), "cannot look at " + path);
}

std::uint64_t FileSystem::FreeBytes(const std::string& folder) {
    struct statvfs disk {};
    Checked("cannot look at the disk of " + folder, [&] { return ::statvfs(folder.c_str(), &disk); });
    // Widened before the product, which is in bytes: 1000 free blocks of 4096 give 4096000.
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::optional<std::string> FileStore::Read(const std::string& path, Origin origin) const {
    std::optional<OpenFile> file;
    try {
        file.emplace(*system, path, origin == Origin::Named ? FileSystem::Mode::ReadNamed : FileSystem::Mode::Read);
    } catch (const std::system_error& error) {
        if (IsMissing(error) || error.code() == std::errc::not_a_directory) {
            return std::nullopt;
        }
        // For a Named file links are followed, so there this code means a chain that cannot be
        // resolved, and the error goes on unchanged.
        if (error.code() == std::errc::too_many_symbolic_link_levels && origin == Origin::Kept) {
            throw UnusableFile(fmt::format("{} is a link, which the game does not follow", path));
        }
        throw;
    }
    return file->ReadAll(origin == Origin::Named);
}

// The bytes go to a draft beside the target, which then takes the target's name by a rename.
// Whoever opens the path meets the old content or the new, not a half-written mixture.
std::string FileStore::Replace(const std::string& path, std::string_view bytes) const {
    const std::string draft = path + ".tmp";
    std::string note;
    try {
        // What a crash left there, or a link that someone put there, goes first: the draft is always our own.
        try {
            system->Remove(draft);
        } catch (const std::system_error& error) {
            if (!IsMissing(error)) {
                throw;
            }
        }
        std::optional<OpenFile> file;
        try {
            file.emplace(*system, draft, FileSystem::Mode::CreateNew);
        } catch (const std::system_error& error) {
            // Creating a file reports a missing name only when a folder on the way is missing.
            if (!IsMissing(error)) {
                throw;
            }
            note = MakeFolderOf(*system, path);
            file.emplace(*system, draft, FileSystem::Mode::CreateNew);
        }
        file->WriteAll(bytes);
        // Comes before the rename, or a power cut could leave the new name on data that never
        // reached the disk.
        file->Sync();
        file->Close();
        try {
            system->Rename(draft, path);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::is_a_directory) {
                throw;
            }
            // KeepAside moves the folder while this note is being put together, which is what
            // clears the way for the second rename.
            note = fmt::format("A folder stood where {} goes; it is kept as {}.", path, KeepAside(path));
            system->Rename(draft, path);
        }
    } catch (const std::system_error&) {
        Quietly([&] { system->Remove(draft); });
        throw;
    }
    // The new name is safe from a power cut only once its folder is flushed too.
    OpenFile folder(*system, FolderOf(path), FileSystem::Mode::Folder);
    // By now the new file has its name, so an error from here on reaches the caller although the
    // content is replaced.
    folder.Sync();
    folder.Close();
    return note;
}

std::string FileStore::Append(const std::string& path, std::string_view bytes) const {
    std::string note;
    std::optional<OpenFile> file;
    const auto open = [&] {
        file.emplace(*system, path, FileSystem::Mode::Append);
        file->ExpectFile();
    };
    try {
        open();
    } catch (const std::system_error& error) {
        if (IsMissing(error)) {
            note = MakeFolderOf(*system, path);
        } else if (error.code() == std::errc::is_a_directory || error.code() == std::errc::no_such_device_or_address) {
            // A folder, or a pipe that nothing reads.
            note = fmt::format("{} is not a file; it is kept as {}.", path, KeepAside(path));
        } else {
            throw;
        }
        open();
    } catch (const UnusableFile& error) {
        // A pipe that has a reader opens without error and is found out only by ExpectFile. It is
        // closed here before it is moved aside.
        file.reset();
        note = fmt::format("{}; it is kept as {}.", error.what(), KeepAside(path));
        open();
    }
    file->WriteAll(bytes);
    file->Close();
    return note;
}

// If KEPT_ASIDE were 3, the first three would become .bad, .bad2 and .bad3. A fourth would remove
// .bad, move the others down by one and take .bad3.
std::string FileStore::KeepAside(const std::string& path) const {
    for (int number = 1; number <= KEPT_ASIDE; ++number) {
        if (!Exists(AsideName(path, number))) {
            system->Rename(path, AsideName(path, number));
            return AsideName(path, number);
        }
    }
    const std::string oldest = AsideName(path, 1);
    try {
        system->Remove(oldest);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::is_a_directory) {
            throw;
        }
        std::filesystem::remove_all(oldest);
    }
    // Counts upward, so that each one moves into the name just vacated. Counting downward would
    // overwrite its neighbour.
    for (int number = 2; number <= KEPT_ASIDE; ++number) {
        system->Rename(AsideName(path, number), AsideName(path, number - 1));
    }
    system->Rename(path, AsideName(path, KEPT_ASIDE));
    return AsideName(path, KEPT_ASIDE);
}

std::string FileStore::SetAside(const std::string& path) const {
    try {
        return "it is kept as " + KeepAside(path);
    } catch (const std::system_error& error) {
        // Both outcomes are worded as the end of a sentence, and a failed move is told there
        // instead of being thrown.
        return fmt::format("it cannot be kept aside ({})", error.what());
    }
}

FileStore Files() {
    static FileSystem disk;
    FileSystem* const given = App().Options().files;
    return FileStore(given ? *given : disk);
}

} // namespace engine
