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

/// The calls on a descriptor know no path, so their errors are given the file's name here.
class OpenFile {
public:
    OpenFile(FileSystem& fileSystem, std::string filePath, FileSystem::Mode mode)
        : system(fileSystem), path(std::move(filePath)), file(system.Open(path, mode)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (file >= 0) {
            Quietly([this] { Close(); });
        }
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 16384> block;
        while (const std::size_t count = Naming("read", [&] { return system.Read(file, block); })) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Naming("write", [&] { return system.Write(file, bytes); }));
        }
    }

    void Sync() {
        Naming("flush", [&] { system.Sync(file); });
    }
    void Close() {
        Naming("close", [&] { system.Close(std::exchange(file, -1)); });
    }

private:
    template <class Step>
    auto Naming(const char* verb, Step step) -> decltype(step()) {
        try {
            return step();
        } catch (const std::system_error& error) {
            throw std::system_error(error.code(), fmt::format("cannot {} {}", verb, path));
        }
    }

    FileSystem& system;
    std::string path;
    int file;
};

} // namespace

int FileSystem::Open(const std::string& path, Mode mode) {
    constexpr std::array FLAGS{O_RDONLY, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW,
                               O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, O_RDONLY | O_DIRECTORY};
    const int flags = FLAGS[static_cast<std::size_t>(mode)] | O_CLOEXEC;
    return Checked("cannot open " + path, [&] { return ::open(path.c_str(), flags, S_IRUSR | S_IWUSR); });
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
    if (::stat(path.c_str(), &status) == 0) {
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
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::optional<std::string> FileStore::Read(const std::string& path) const {
    if (!Exists(path)) {
        return std::nullopt;
    }
    return OpenFile(*system, path, FileSystem::Mode::Read).ReadAll();
}

void FileStore::Replace(const std::string& path, std::string_view bytes) const {
    const std::string draft = path + ".tmp";
    try {
        // What a crash left there, or a link that someone put there, goes first: the draft is always our own.
        try {
            system->Remove(draft);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::no_such_file_or_directory) {
                throw;
            }
        }
        OpenFile file(*system, draft, FileSystem::Mode::CreateNew);
        file.WriteAll(bytes);
        file.Sync();
        file.Close();
        system->Rename(draft, path);
    } catch (const std::system_error&) {
        Quietly([&] { system->Remove(draft); });
        throw;
    }
    // The new name is safe from a power cut only once its folder is flushed too.
    OpenFile folder(*system, std::filesystem::absolute(path).parent_path(), FileSystem::Mode::Folder);
    folder.Sync();
    folder.Close();
}

void FileStore::Append(const std::string& path, std::string_view bytes) const {
    OpenFile file(*system, path, FileSystem::Mode::Append);
    file.WriteAll(bytes);
    file.Close();
}

std::string FileStore::KeepAside(const std::string& path) const {
    std::string aside = path + ".bad";
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.bad{}", path, number);
    }
    system->Rename(path, aside);
    return aside;
}

FileStore Files() {
    static FileSystem disk;
    FileSystem* const given = App().Options().files;
    return FileStore(given ? *given : disk);
}

} // namespace engine
