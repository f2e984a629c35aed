#include "editor/KeptRecord.h"

#include <rapidjson/document.h>

namespace {

/// A document with small chunks of memory: by default each would take 64 KB.
struct SmallDocument {
    static constexpr size_t kChunkBytes = 1024;

    rapidjson::MemoryPoolAllocator<> allocator{kChunkBytes};
    rapidjson::Document document{&allocator};
};

}  // namespace

KeptRecord::KeptRecord(const VeltoValueMap& record) {
    const auto copy = std::make_shared<SmallDocument>();
    if (const rapidjson::Value* json = record.getJsonValue()) copy->document.CopyFrom(*json, copy->allocator);
    document = {copy, &copy->document};
}

VeltoValueMap KeptRecord::view() const {
    return VeltoValueMap(*document);
}
