/*
 * Takes an exclusive flock on a file in the folder and holds it until the descriptor is closed;
 * the file itself stays behind and blocks nobody.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/lock";
    // The folder must exist already. Close-on-exec keeps a program that the game starts from
    // inheriting the descriptor, and the lock with it.
    file = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot hold the data folder " + folder);
    }
    int result = 0;
    while ((result = ::flock(file, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR) {
    }
    if (result < 0) {
        // Closing may overwrite errno. It is done by hand because the destructor does not run when
        // the constructor throws.
        const int error = errno;
        ::close(file);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("another game is running on the data folder " + folder);
        }
        throw std::system_error(error, std::generic_category(), "cannot hold the data folder " + folder);
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(file);
}

} // namespace platform
