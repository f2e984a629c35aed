// Sets, vectors and maps by key. A file is its items one after another; items made of numbers alone get a check tag.

#include "core/DataCoder.h"
#include "core/LittleEndian.h"
#include "engine/storage/FileUtils.h"

namespace {

// The check tag is computed over words of this many bytes, so the packed size of a numeric item
// must be a multiple of it.
constexpr size_t kWordSize = 4;

/// How one item lies in a file. `take` gives nothing when the bytes end inside the item.
template <class T>
struct Item {
    // Decides the file form in `_saveContainer` and `_loadContainer`: numeric items get a check
    // tag, others are stored without one.
    static constexpr bool kNumeric = true;
    static void append(std::string& bytes, T number) { little_endian::append(bytes, number); }
    static std::optional<T> take(std::string_view& bytes) { return little_endian::take<T>(bytes); }
};

template <>
struct Item<std::string> {
    static constexpr bool kNumeric = false;
    // Cut at a NUL of its own, which would otherwise shift every later item.
    static void append(std::string& bytes, const std::string& text) { bytes.append(text.c_str()).push_back('\0'); }
    // Takes the text up to the next NUL and steps over it: from "ab", NUL, "c", NUL it gives "ab"
    // and leaves "c", NUL. A last piece without its NUL is dropped as incomplete.
    static std::optional<std::string> take(std::string_view& bytes) {
        const size_t end = bytes.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        std::string text(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        return text;
    }
};

// Matches the `value_type` of maps, whose key is const. `take` returns a pair with a plain key
// instead, so that the key can be moved.
template <class Key, class Mapped>
struct Item<std::pair<const Key, Mapped>> {
    static constexpr bool kNumeric = Item<Key>::kNumeric && Item<Mapped>::kNumeric;
    static void append(std::string& bytes, const std::pair<const Key, Mapped>& entry) {
        Item<Key>::append(bytes, entry.first);
        Item<Mapped>::append(bytes, entry.second);
    }
    static std::optional<std::pair<Key, Mapped>> take(std::string_view& bytes) {
        // Key and value are taken in separate statements because each call advances `bytes`, and
        // the order must match `append`.
        auto key = Item<Key>::take(bytes);
        auto value = Item<Mapped>::take(bytes);
        if (!key || !value) return std::nullopt;
        return std::pair(std::move(*key), std::move(*value));
    }
};

template <class Container>
using ItemOf = Item<typename Container::value_type>;

template <class Container>
std::string pack(const Container& items) {
    std::string bytes;
    for (const auto& item : items) ItemOf<Container>::append(bytes, item);
    return bytes;
}

// Appends to what `out` already holds, so callers clear it first. Inserting at the end serves
// vectors, sets and maps alike; for sets and maps the position is a mere hint, and the first of
// two equal keys stays.
template <class Container>
void unpack(std::string_view bytes, Container& out) {
    while (auto item = ItemOf<Container>::take(bytes)) out.insert(out.end(), std::move(*item));
}

}  // namespace

// Begins a tag: call this once, then `continueGenIntChecksum` for each value in order, then
// `endGenIntChecksum`. The running tag is a member shared by reading and writing, so two runs must
// not overlap.
void DataCoder::startGenIntChecksum() {
    checkTag = {};
}

void DataCoder::continueGenIntChecksum(int value) {
    // Feeds the four bytes lowest first, so 0x01020304 goes in as 04, 03, 02, 01, the order in
    // which the file holds them. Each sum's new value is carried into the next, so every byte
    // reaches all three and the order of values matters. Sums wrap at 256: 200 + 100 looks up
    // entry 44.
    for (int shift = 0; shift < 32; shift += 8) {
        auto carry = static_cast<uint8_t>(value >> shift);
        for (uint8_t& sum : checkTag) carry = sum = m_binEncodeKey[static_cast<uint8_t>(sum + carry)];
    }
}

DataIO DataCoder::endGenIntChecksum() {
    DataIO tag;
    tag.assign(checkTag.data(), checkTag.size());
    return tag;
}

bool DataCoder::startWriteIntWithChecksum(const std::string& name) {
    startGenIntChecksum();
    return startWriteDataToEncodeBinFile(userDataPath + name, true);
}

// The tag covers the plain value, before the stream scrambles it, so a reader must unscramble
// before checking.
void DataCoder::continueWriteIntWithChecksum(int value) {
    continueGenIntChecksum(value);
    std::string bytes;
    little_endian::append(bytes, value);
    continueWriteDataToEncodeBinFile(bytes.data(), bytes.size());
}

bool DataCoder::endWriteIntWithChecksum() {
    // The tag is written straight to the stream, not through `continueWriteIntWithChecksum`, so it
    // does not count towards itself.
    const DataIO tag = endGenIntChecksum();
    continueWriteDataToEncodeBinFile(tag.getData(), tag.getSize());
    return endWriteDataToEncodeBinFile();
}

template <class Container>
bool DataCoder::_writeChecksummed(const std::string& name, const Container& items) {
    if (!startWriteIntWithChecksum(name)) return false;
    // Packing first lets ints, floats and number pairs share one path: the bytes are cut into
    // 32-bit words, and a float passes through as its bit pattern.
    const std::string bytes = pack(items);
    std::string_view words = bytes;
    while (const auto word = little_endian::take<int>(words)) continueWriteIntWithChecksum(*word);
    return endWriteIntWithChecksum();
}

template <class Container>
int DataCoder::_readChecksummed(const std::string& name, Container& out) {
    out.clear();
    DataIO file;
    readDataFromEncodeBinFile(userDataPath + name, file, true);
    // A well-formed file is whole words plus the three tag bytes. Two ints make 8 + 3 = 11 bytes,
    // and 11 % 4 is 3; a missing file has size 0 and is turned away here.
    if (file.getSize() % kWordSize != checkTag.size()) return 0;

    std::string_view rest = file.getChars();
    startGenIntChecksum();
    while (const auto word = little_endian::take<int>(rest)) continueGenIntChecksum(*word);
    // The loop stops when fewer than four bytes are left, so `rest` is now the stored tag. On a
    // mismatch `out` stays empty, since unpacking comes after the check.
    if (rest != endGenIntChecksum().getChars()) return -1;

    // The tag is shorter than any item, so it ends the list by itself.
    unpack(file.getChars(), out);
    return static_cast<int>(out.size());
}

bool DataCoder::writeIntVecWithChecksum(const std::string& name, const std::vector<int>& values) {
    return _writeChecksummed(name, values);
}

bool DataCoder::writeFloatVecWithChecksum(const std::string& name, const std::vector<float>& values) {
    return _writeChecksummed(name, values);
}

bool DataCoder::writeIntSetWithChecksum(const std::string& name, const std::set<int>& values) {
    return _writeChecksummed(name, values);
}

int DataCoder::readIntVecWithChecksum(const std::string& name, std::vector<int>& out) {
    return _readChecksummed(name, out);
}

int DataCoder::readFloatVecWithChecksum(const std::string& name, std::vector<float>& out) {
    return _readChecksummed(name, out);
}

int DataCoder::readIntSetWithChecksum(const std::string& name, std::set<int>& out) {
    return _readChecksummed(name, out);
}

// Takes a bare file name and leaves the key list alone; a file saved by key is deleted through
// `deleteUserFileDefault`.
void DataCoder::deleteIntVecWithChecksum(const std::string& name) {
    FileUtils::getInstance()->removeFile(userDataPath + name);
}

template <class Container>
bool DataCoder::_saveContainer(const std::string& key, const Container& items) {
    if constexpr (ItemOf<Container>::kNumeric) {
        // Listing the key comes first: if the list cannot be saved, nothing is written and the
        // save reports failure.
        const std::string name = getAndCreateUserFileNameByKey(key);
        return !name.empty() && _writeChecksummed(name, items);
    } else {
        const std::string bytes = pack(items);
        return setUserFileDefault(key, DataIO(bytes.data(), bytes.size()));
    }
}

template <class Container>
UserFileState DataCoder::_loadContainer(const std::string& key, Container& out) {
    // Cleared before anything can fail, so a failed load leaves an empty container and not the
    // caller's old items.
    out.clear();
    if constexpr (ItemOf<Container>::kNumeric) {
        const UserFileState state = checkKey(key);
        // The key is valid and listed here, so the file name can be derived directly, without
        // saving the list again. The returned count is dropped, so a wrong tag does not change the
        // state.
        if (state == UserFileState::Present) _readChecksummed(encodeFileName(key), out);
        return state;
    } else {
        DataIO file;
        const UserFileState state = getUserFileDefault(key, file);
        unpack(file.getChars(), out);
        return state;
    }
}

// The containers that the store holds.
#define STORED_CONTAINER(...)                                                        \
    template bool DataCoder::_saveContainer(const std::string&, const __VA_ARGS__&); \
    template UserFileState DataCoder::_loadContainer(const std::string&, __VA_ARGS__&)
#define STORED_BY_TEXT(Mapped)                       \
    STORED_CONTAINER(std::map<std::string, Mapped>); \
    STORED_CONTAINER(std::unordered_map<std::string, Mapped>)

// The member templates are defined in this source file, so each container type needs its
// instantiation here. A type that is not listed still compiles where it is used, but fails to
// link.
STORED_CONTAINER(std::set<int>);
STORED_CONTAINER(std::set<std::string>);
STORED_CONTAINER(std::unordered_set<std::string>);
STORED_CONTAINER(std::vector<int>);
STORED_CONTAINER(std::vector<float>);
STORED_CONTAINER(std::vector<std::string>);
// The comma in the type splits it into two macro arguments; the variadic parameter joins them
// again.
STORED_CONTAINER(std::map<int, int>);
STORED_CONTAINER(std::map<int, float>);
STORED_CONTAINER(std::map<int, std::string>);
STORED_BY_TEXT(int);
STORED_BY_TEXT(long);  // int64_t is this or the next, by platform
STORED_BY_TEXT(long long);
STORED_BY_TEXT(float);
STORED_BY_TEXT(std::string);
