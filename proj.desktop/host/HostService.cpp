#include "host/HostService.h"

#include "core/DataCoder.h"
#include "engine/storage/FileUtils.h"

std::string HostService::_pathOf(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "host/";
    if (!files->isDirectoryExist(folder)) {
        files->createDirectory(folder);
    }
    return folder + file;
}

std::vector<std::string> HostService::_readLines(const std::string& file) {
    return DataCoder::cutStringToLines(FileUtils::getInstance()->getStringFromFile(_pathOf(file)));
}

bool HostService::_writeLines(const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return FileUtils::getInstance()->writeFile(_pathOf(file), text);
}
