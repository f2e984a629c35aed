// The user files of the key store. Each input is tried as the file of a listed key, loaded as every type that the
// game stores, and as the key list itself, whose keys are then looked up.
#include <rapidjson/document.h>

#include <unordered_map>
#include <unordered_set>

#include "FuzzEngine.h"
#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr char kKey[] = "KEY";
// The key whose file holds the list of keys, written as names between slashes, such as "/KEY/".
constexpr char kKeyList[] = "CHECKD";

// The store is a single shared instance. Replacing it makes the next reads start from the files
// just put down and not from what the former instance held.
DataCoder* reopen() {
    DataCoder::destroyInstance();
    return DataCoder::getInstance();
}

// The store names its files by the encoded key, so the bytes must go under that name to be found.
void putUserFile(const std::string& key, std::string_view bytes) {
    fuzz_engine::putFile(DataCoder::getInstance()->getUserDataPath() + DataCoder::encodeFileName(key), bytes);
}

// Loads kKey's file into a fresh container of each listed type, with the call that suits its kind.
template <class... Container>
void loadContainers(DataCoder* store) {
    (
        [store] {
            Container out;
            // Maps have a key_type as well, so mapped_type must be asked for first: std::map<int,
            // int> goes to loadMap, std::set<int> to loadSet, and a vector, which has neither, to
            // loadVector.
            if constexpr (requires { typename Container::mapped_type; }) {
                store->loadMap(kKey, out);
            } else if constexpr (requires { typename Container::key_type; }) {
                store->loadSet(kKey, out);
            } else {
                store->loadVector(kKey, out);
            }
        }(),
        ...);
}

// Runs the same file through one loader after another. The results are dropped: what counts is
// that each loader gets through bytes that were written for another type, or for none.
void loadAsEveryType(DataCoder* store) {
    std::string text;
    int integer = 0;
    bool flag = false;
    float real = 0;
    long long wide = 0;
    double precise = 0;
    store->loadValue(kKey, &text);
    store->loadValue(kKey, &integer);
    store->loadValue(kKey, &flag);
    store->loadValue(kKey, &real);
    store->loadValue(kKey, &wide);
    store->loadValue(kKey, &precise);

    Value value;
    store->getUserFileDefault(kKey, value, Value(), Value());
    DataIO bytes;
    store->getUserFileDefault(kKey, bytes);
    DataIO unpacked;
    // The input is also tried as packed data, using the bytes as the store hands them back.
    DataCoder::decompressData(bytes.getChars().data(), static_cast<unsigned>(bytes.getChars().size()), unpacked);

    loadContainers<std::set<int>, std::set<std::string>, std::unordered_set<std::string>, std::vector<int>,
                   std::vector<float>, std::vector<std::string>, std::map<int, int>, std::map<int, float>,
                   std::map<int, std::string>, std::map<std::string, int>, std::map<std::string, long long>,
                   std::map<std::string, float>, std::map<std::string, std::string>,
                   std::unordered_map<std::string, int>, std::unordered_map<std::string, std::string>>(store);

    rapidjson::Document document;
    store->loadJsonDoc(kKey, document);
    ValueMap map;
    // The document starts out as a JSON null and is passed on whatever the load made of it, so the
    // conversion meets more than objects.
    DataCoder::convertJsonMapToValueMap(document, map);

    // The checksum readers are given a file name and not a key, hence the encoding here.
    const std::string name = DataCoder::encodeFileName(kKey);
    std::vector<int> ints;
    std::vector<float> floats;
    std::set<int> intSet;
    store->readIntVecWithChecksum(name, ints);
    store->readFloatVecWithChecksum(name, floats);
    store->readIntSetWithChecksum(name, intSet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);

    // The previous input left its own bytes as the key list, so a sound one that names kKey is
    // written before kKey is loaded.
    putUserFile(kKeyList, DataCoder::deepEncodeString(std::string("/") + kKey + "/"));
    putUserFile(kKey, bytes);
    loadAsEveryType(reopen());

    // Now the input takes the list's place, and the store is opened anew to read it.
    putUserFile(kKeyList, bytes);
    DataCoder* store = reopen();
    // The loop walks a copy, so it stays valid even if checkKey changes the store's own keys. Both
    // iterators must come from one container, which is why getAllKeys has to return a reference.
    for (const std::string& key : std::vector(store->getAllKeys().begin(), store->getAllKeys().end())) {
        store->checkKey(key);
    }
    return 0;
}
