#pragma once

#include <string>

/// Keeps a second game out of a data folder for as long as it lives. The system lets go if the game is killed.
class DataFolderLock {
public:
    /// Creates the folder if need be and tries to take it, without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool isHeld() const { return descriptor >= 0; }

    /// One line for the player on why the folder could not be taken; empty when it was.
    const std::string& getProblem() const { return problem; }

private:
    int descriptor = -1;
    std::string problem;
};
