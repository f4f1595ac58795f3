#pragma once

#include <string>

namespace platform {

/// Keeps a data folder for one run of the game: two on one folder would write over each other's progress. The
/// system lets go of it when the process ends, however that happens.
class DataFolderLock {
public:
    /// Throws when another run holds the folder, or when it cannot be held.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int file;
};

} // namespace platform
