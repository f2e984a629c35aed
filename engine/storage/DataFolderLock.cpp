/*
 * Takes an exclusive `flock` on a file in the data folder and holds it through an open descriptor
 * until destruction.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

std::string cannotWrite(const std::string& folder, const std::error_code& error) {
    return "cannot write to the data folder " + folder + ": " + error.message();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem = cannotWrite(folder, error);
        return;
    }

    // The file stays when the game ends: removing it would let two games lock two files of one name.
    const int file = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // The folder is tested as well, since an existing lock file may open in a folder that takes no
    // new files. The first failing call stops the chain and leaves its `errno` for the message.
    if (file >= 0 && ::access(folder.c_str(), W_OK) == 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
        descriptor = file;
        return;
    }
    problem = errno == EWOULDBLOCK ? "another game is already running on the data folder " + folder
                                   : cannotWrite(folder, {errno, std::generic_category()});
    if (file >= 0) ::close(file);
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock.
    if (isHeld()) ::close(descriptor);
}
