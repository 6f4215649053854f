#pragma once

namespace kelp {

// Creates the data folder and keeps other copies of the game out of it for as long as it lives. The system drops the
// lock with the process, so a crash leaves nothing to clean up.
class DataFolderLock {
public:
    // Throws FatalError if the folder cannot be written or another copy holds it.
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace kelp
