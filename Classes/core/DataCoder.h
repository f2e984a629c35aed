#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/DataIO.h"
#include "engine/base/Color.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

class _jstring;

/// What the store knows of a key. A load that does not give `Present` leaves the default in its output.
enum class UserFileState {
    Present = 0,
    Absent = 1,
    FileOnly = 2,  ///< the file exists but the key list does not name it
    KeyOnly = 3,   ///< the key is listed but its file is missing, empty or unreadable
};

/// The player's key store (one scrambled file for each key), the reader of scrambled assets, and the framework's text
/// conversions. docs/formats.md describes the files.
///
/// Every file is replaced as a whole or not at all, and every save says whether it worked. The store is for the main
/// thread; the static functions keep no state. A key is not empty, holds no '/' and is not "CHECKD".
class DataCoder : public Singleton<DataCoder> {
public:
    // Keys

    /// The folder of the user files, ending in '/'.
    const std::string& getUserDataPath() const { return userDataPath; }
    const std::unordered_set<std::string>& getAllKeys() const { return keys; }
    UserFileState checkUserFileDefaultKey(const std::string& key) const;
    UserFileState checkKey(const std::string& key) const { return checkUserFileDefaultKey(key); }
    /// Lists the key and returns its file's name; "" for a bad key, or when the key list cannot be saved.
    std::string getAndCreateUserFileNameByKey(const std::string& key);
    /// Lists the key, and gives it an empty file if it has none.
    void saveKey(const std::string& key);
    void deleteUserFileDefault(const std::string& key);
    void removeKey(const std::string& key) { deleteUserFileDefault(key); }
    void removeAllKeys();

    // Texts, bytes and numbers by key

    bool setUserFileDefault(const std::string& key, const Value& value);
    bool setUserFileDefault(const std::string& key, const DataIO& io);
    /// `out` gets the stored text; `whenAbsent` for a key never stored; `otherwise` for a damaged one.
    UserFileState getUserFileDefault(const std::string& key, Value& out, const Value& whenAbsent,
                                     const Value& otherwise);
    UserFileState getUserFileDefault(const std::string& key, DataIO& io);
    int getUserFileDefaultAsInt(const std::string& key, int fallback);
    std::string getUserFileDefaultAsString(const std::string& key, const std::string& fallback);

    bool saveValue(const std::string& key, const std::string& value);
    bool saveValue(const std::string& key, const char* value) { return saveValue(key, std::string(value)); }
    bool saveValue(const std::string& key, int value);
    bool saveValue(const std::string& key, bool value);
    bool saveValue(const std::string& key, float value);
    bool saveValue(const std::string& key, long long value);
    bool saveValue(const std::string& key, double value);
    UserFileState loadValue(const std::string& key, std::string* out);
    UserFileState loadValue(const std::string& key, int* out);
    UserFileState loadValue(const std::string& key, bool* out);
    UserFileState loadValue(const std::string& key, float* out);
    UserFileState loadValue(const std::string& key, long long* out);
    UserFileState loadValue(const std::string& key, double* out);

    // Containers by key. A file whose check tag is wrong loads as `Present`, with the container empty.

    /// For `std::set<int>`, and `std::set` and `std::unordered_set` of `std::string`.
    template <class Set>
    bool saveSet(const std::string& key, const Set& values) {
        return _saveContainer(key, values);
    }
    template <class Set>
    UserFileState loadSet(const std::string& key, Set& out) {
        return _loadContainer(key, out);
    }

    /// For `int`, `float` and `std::string`.
    template <class T>
    bool saveVector(const std::string& key, const std::vector<T>& values) {
        return _saveContainer(key, values);
    }
    template <class T>
    UserFileState loadVector(const std::string& key, std::vector<T>& out) {
        return _loadContainer(key, out);
    }

    /// For `std::map` from `int` to `int`, `float` or `std::string`, and for `std::map` and `std::unordered_map` from
    /// `std::string` to `int`, `long long`, `int64_t`, `float` or `std::string`.
    template <class Map>
    bool saveMap(const std::string& key, const Map& entries) {
        return _saveContainer(key, entries);
    }
    template <class Map>
    UserFileState loadMap(const std::string& key, Map& out) {
        return _loadContainer(key, out);
    }

    // JSON. Maps are written flat: members in ascending order, every value but a nested map as a text.

    bool saveValueMap(const std::string& key, const ValueMap& map);
    /// Gives the key's state only: the caller checks that the document parsed.
    UserFileState loadJsonDoc(const std::string& key, rapidjson::Document& doc);
    static bool writeValueMapToEncodeFile(const std::string& path, const ValueMap& map, bool encode);
    static std::string writeValueMapToJsonString(const ValueMap& map);
    /// Reads a scrambled asset (`encoded` and `coded`), a scrambled user file (`encoded` alone) or a plain asset.
    /// False when the file is missing, empty or not JSON.
    static bool readJsonDocFromEncodeFile(const std::string& path, rapidjson::Document& doc, bool encoded, bool coded);
    static bool getJsonDocFromString(const char* text, rapidjson::Document& doc);
    /// Follows a chain of member names; false, with `*out` null, when it breaks off or is empty.
    static bool getJsonMapFromJsonMapByKey(const rapidjson::Value* start, const rapidjson::Value** out,
                                           std::initializer_list<const char*> names);
    static bool getJsonMapFromStringByKey(const char* text, rapidjson::Document* doc, const rapidjson::Value** out,
                                          std::initializer_list<const char*> names);
    /// False, with `out` untouched, when `object` is none. Of two members with one name the first wins.
    static bool convertJsonMapToValueMap(const rapidjson::Value& object, ValueMap& out);

    // Checksummed files, by file name within the user data folder

    void startGenIntChecksum();
    void continueGenIntChecksum(int value);
    DataIO endGenIntChecksum();
    bool startWriteIntWithChecksum(const std::string& name);
    void continueWriteIntWithChecksum(int value);
    bool endWriteIntWithChecksum();
    bool writeIntVecWithChecksum(const std::string& name, const std::vector<int>& values);
    bool writeFloatVecWithChecksum(const std::string& name, const std::vector<float>& values);
    bool writeIntSetWithChecksum(const std::string& name, const std::set<int>& values);
    /// The readers give the number of values, -1 for a wrong tag, and 0 for a missing or malformed file.
    int readIntVecWithChecksum(const std::string& name, std::vector<int>& out);
    int readFloatVecWithChecksum(const std::string& name, std::vector<float>& out);
    int readIntSetWithChecksum(const std::string& name, std::set<int>& out);
    void deleteIntVecWithChecksum(const std::string& name);

    // Files by path

    static bool writeStringToEncodeFile(const std::string& path, const std::string& text);
    /// `coded` selects the asset form, for which a missing file reads as "" with success.
    static bool readStringFromEncodeFile(const std::string& path, std::string& out, bool coded);
    static bool writeStringToFile(const std::string& text, const std::string& path);
    /// Reads a plain file without the search paths; "" when it does not open.
    static std::string readStringFromNonGameResPackFile(const std::string& path);
    static bool copyTextFile(const std::string& source, const std::string& destination);
    static void readStringLinesFromEncodeFile(const std::string& path, std::vector<std::string>& lines);
    static void readStringLinesFromDecodeFile(const std::string& path, std::vector<std::string>& lines);
    static bool writeDataToEncodeBinFile(const std::string& path, const void* data, unsigned size, bool encode);
    /// False for an empty file too.
    static bool readDataFromEncodeBinFile(const std::string& path, DataIO& io, bool decode);

    /// One streamed write at a time. The file is replaced when the write ends, and only then.
    bool startWriteDataToEncodeBinFile(const std::string& path, bool encode);
    void continueWriteDataToEncodeBinFile(const void* data, unsigned size);
    bool endWriteDataToEncodeBinFile();
    /// One streamed read at a time. Gives the file's size; bytes asked for beyond its end read as 0.
    unsigned startReadDataFromEncodeBinFile(const std::string& path, bool decode);
    void continueReadDataFromEncodeBinFile(void* buffer, unsigned size);
    void continueReadDataFromEncodeBinFile(DataIO& io, unsigned size);
    bool endReadDataFromEncodeBinFile();

    /// Developer tools: turn files into the asset form, or back. "tables/inputFilesList.txt" under the first search
    /// path names them, a source line and a destination line for each.
    static void startEncode();
    static void startDecode();

    // Scrambling. It keeps casual eyes and editors off the files; it is no encryption.

    static std::string encodeFileName(std::string key);
    static std::string decodeFileName(std::string name);
    static char encodeChar(char c);
    static char decodeChar(char c);
    static char deepEncodeChar(char c, size_t position);
    static std::string encodeString(std::string text);
    static std::string decodeString(std::string text);
    static std::string deepEncodeString(std::string text);
    static std::string deepDecodeString(std::string text);
    /// The asset form: as the deep form, but line feeds do not count as positions.
    static std::string encodeAssetString(std::string text);
    static std::string decodeAssetString(std::string text);
    static char encodeCharForHttp(char c);
    static char decodeCharForHttp(char c);
    static std::string deepEncodeStringForHttp(std::string text);
    static std::string deepDecodeStringForHttp(std::string text);
    static std::string encodeNumString(std::string text);
    static std::string decodeNumString(std::string text);

    // Conversions. Those to text share one buffer: copy a result before asking for the next.

    const char* fastConvertIntToString(int value);
    const char* fastConvertFloatToString(float value, int decimals);
    const char* fastConvertColor4BToString(const Color4B& color);
    const char* fastConvertColor3BToString(const Color3B& color);
    static int fastConvertStringToInt(const char* text);
    /// A positive `decimals` cuts the fraction after that many digits.
    static float fastConvertStringToFloat(const char* text, int decimals = -1);
    /// Hexadecimal pairs, red first; channels that the text does not reach are 0.
    static Color4B fastConvertStringToColor4B(const char* text);
    static Color3B fastConvertStringToColor3B(const char* text);
    /// Part of the JNI library, the only code that holds Java strings.
    static std::string convertJavaStrToCStr(_jstring* text);

    // Texts

    static std::string toUpperCase(std::string text);
    static std::string toLowerCase(std::string text);

    /// One argument of `formatString`, already as text.
    struct FormatArgument {
        FormatArgument(std::integral auto number) : text(std::to_string(number)) {}
        FormatArgument(double number);
        FormatArgument(const char* chars) : text(chars ? chars : "") {}
        FormatArgument(std::string chars) : text(std::move(chars)) {}
        std::string text;
    };
    /// Fills each "%d", "%s" and "%f" with the next argument and copies every other pair, "%%" included. Formats come
    /// from translations, so one that asks for too much or for the wrong type is harmless.
    template <class... Arguments>
    static std::string formatString(std::string_view format, const Arguments&... arguments) {
        return _formatString(format, {FormatArgument(arguments)...});
    }

    /// Splits at `separator` and drops the empty pieces.
    static void cutStringByFlag(std::string_view text, std::vector<std::string>& out, char separator);
    static void cutStringByFlag(std::string_view text, std::unordered_set<std::string>& out, char separator);
    /// Splits at every CR or LF and drops the empty lines.
    static std::vector<std::string> cutStringToLines(std::string text);
    /// Replaces the first (or last) `count` occurrences; all of them when `count` is negative.
    static std::string replaceString(std::string text, std::string pattern, std::string replacement, int count = -1,
                                     bool fromEnd = false);
    /// Short for `LanguageManager::getStringByTextID`.
    static std::string getStringByTextID(const std::string& id);

    // Block compression. Both give the size of `out`; 0 when the input is refused.

    static unsigned compressData(const void* source, unsigned length, DataIO& out);
    static unsigned decompressData(const char* data, unsigned length, DataIO& out);

private:
    friend Singleton;

    struct StreamedWrite {
        std::string path;
        bool encode = false;
        std::string bytes;
    };
    struct StreamedRead {
        DataIO bytes;
        uint32_t offset = 0;
    };

    void _init();
    std::string _pathOfKey(const std::string& key) const;
    void _reloadKeysCache();
    bool _mergeKeyListFile();
    bool _writeKeysCacheToFile(const std::string& keyToAdd, const std::string& keyToRemove, bool clearAll);
    template <class T>
    bool _saveNumber(const std::string& key, T value);
    template <class T>
    UserFileState _loadNumber(const std::string& key, T* out, UserFileState whenUnreadable);
    template <class Container>
    bool _saveContainer(const std::string& key, const Container& items);
    template <class Container>
    UserFileState _loadContainer(const std::string& key, Container& out);
    template <class Container>
    bool _writeChecksummed(const std::string& name, const Container& items);
    template <class Container>
    int _readChecksummed(const std::string& name, Container& out);

    static bool _readStringFromCodedZipFile(const std::string& fullPath, std::string& out);
    static void _writeValueMapToString(std::string& out, const ValueMap& map);
    static uint8_t _convertHexStringToChar(const char* pair);
    static std::string _formatString(std::string_view format, std::initializer_list<FormatArgument> arguments);

    /// A replacement for every byte; those outside the table's domain stand for themselves.
    using Substitution = std::array<uint8_t, 256>;
    static const Substitution m_stringEncodeKey, m_stringDecodeKey;
    static const Substitution m_binEncodeKey, m_binDecodeKey;
    static const Substitution m_fileNameEncodeKey, m_fileNameDecodeKey;
    static const Substitution m_numEncodeKey, m_numDecodeKey;
    static const Substitution m_stringEncodeKeyHttp, m_stringDecodeKeyHttp;

    std::string userDataPath;
    std::unordered_set<std::string> keys;
    std::unordered_set<std::string> savedKeys;  // what the key list holds; behind `keys` after a failed write
    bool keyListUnread = false;                 // the list exists but would not open, so both sets may lack keys
    std::mutex keyListLock;

    std::optional<StreamedWrite> streamedWrite;
    std::optional<StreamedRead> streamedRead;
    std::array<uint8_t, 3> checkTag = {};
    char conversionBuffer[64] = {};
};
