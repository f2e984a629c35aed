// Whole files by path: plain, in the text forms, and in the binary form.

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/DataCoder.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

/// Reads from the file system alone, whatever the search paths.
std::optional<std::string> readFromDisk(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return std::nullopt;
    return FileUtils::getInstance()->readFile(absolute.string());
}

void substituteBytes(std::string& bytes, const std::array<uint8_t, 256>& table) {
    for (char& byte : bytes) byte = static_cast<char>(table[static_cast<uint8_t>(byte)]);
}

/// Converts each source that the developer's list names into its destination.
void convertListedFiles(std::string (*convert)(std::string)) {
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    const auto folder = std::filesystem::path(files->getResourceRoot()) / (searchPaths.empty() ? "" : searchPaths[0]);
    std::vector<std::string> lines;
    DataCoder::readStringLinesFromDecodeFile((folder / "tables/inputFilesList.txt").string(), lines);
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (const auto source = files->readFile(lines[i])) {
            files->writeFile(lines[i + 1], convert(*source));
        } else {
            Log::warning("DataCoder: cannot read {}", lines[i]);
        }
    }
}

}  // namespace

bool DataCoder::writeStringToFile(const std::string& text, const std::string& path) {
    return FileUtils::getInstance()->writeFile(path, text);
}

bool DataCoder::writeStringToEncodeFile(const std::string& path, const std::string& text) {
    return writeStringToFile(deepEncodeString(text), path);
}

bool DataCoder::readStringFromEncodeFile(const std::string& path, std::string& out, bool coded) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (coded) return _readStringFromCodedZipFile(fullPath, out);
    const std::optional<std::string> stored = readFromDisk(fullPath);
    out = deepDecodeString(stored.value_or(""));
    return stored.has_value();
}

bool DataCoder::_readStringFromCodedZipFile(const std::string& fullPath, std::string& out) {
    out = decodeAssetString(FileUtils::getInstance()->getStringFromFile(fullPath));
    return true;
}

std::string DataCoder::readStringFromNonGameResPackFile(const std::string& path) {
    return readFromDisk(path).value_or("");
}

bool DataCoder::copyTextFile(const std::string& source, const std::string& destination) {
    const std::optional<std::string> text = FileUtils::getInstance()->readFile(source);
    return text && writeStringToFile(*text, destination);
}

void DataCoder::readStringLinesFromEncodeFile(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    readStringFromEncodeFile(path, text, true);
    lines = cutStringToLines(std::move(text));
}

void DataCoder::readStringLinesFromDecodeFile(const std::string& path, std::vector<std::string>& lines) {
    lines = cutStringToLines(readStringFromNonGameResPackFile(path));
}

void DataCoder::startEncode() {
    convertListedFiles(&encodeAssetString);
}

void DataCoder::startDecode() {
    convertListedFiles(&decodeAssetString);
}

bool DataCoder::writeDataToEncodeBinFile(const std::string& path, const void* data, unsigned size, bool encode) {
    std::string bytes(DataIO(data, size).getChars());
    if (encode) substituteBytes(bytes, m_binEncodeKey);
    return writeStringToFile(bytes, path);
}

bool DataCoder::readDataFromEncodeBinFile(const std::string& path, DataIO& io, bool decode) {
    io.clear();
    std::string bytes = readStringFromNonGameResPackFile(path);
    if (bytes.empty()) return false;
    if (decode) substituteBytes(bytes, m_binDecodeKey);
    io.assign(bytes.data(), bytes.size());
    return true;
}

bool DataCoder::startWriteDataToEncodeBinFile(const std::string& path, bool encode) {
    streamedWrite.reset();
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(path, error);
    if (!std::filesystem::is_directory(file.parent_path(), error) || std::filesystem::is_directory(file, error)) {
        return false;
    }
    streamedWrite = StreamedWrite{path, encode, ""};
    return true;
}

void DataCoder::continueWriteDataToEncodeBinFile(const void* data, unsigned size) {
    if (streamedWrite) streamedWrite->bytes += DataIO(data, size).getChars();
}

bool DataCoder::endWriteDataToEncodeBinFile() {
    const std::optional<StreamedWrite> write = std::exchange(streamedWrite, std::nullopt);
    return write && writeDataToEncodeBinFile(write->path, write->bytes.data(), write->bytes.size(), write->encode);
}

unsigned DataCoder::startReadDataFromEncodeBinFile(const std::string& path, bool decode) {
    streamedRead.reset();
    DataIO bytes;
    if (!readDataFromEncodeBinFile(path, bytes, decode)) return 0;
    streamedRead = StreamedRead{std::move(bytes), 0};
    return streamedRead->bytes.getSize();
}

void DataCoder::continueReadDataFromEncodeBinFile(void* buffer, unsigned size) {
    auto* out = static_cast<char*>(buffer);
    std::fill_n(out, size, 0);
    if (streamedRead) streamedRead->offset += streamedRead->bytes.getChars().copy(out, size, streamedRead->offset);
}

void DataCoder::continueReadDataFromEncodeBinFile(DataIO& io, unsigned size) {
    continueReadDataFromEncodeBinFile(io.resize(size), size);
}

bool DataCoder::endReadDataFromEncodeBinFile() {
    return std::exchange(streamedRead, std::nullopt).has_value();
}
