// The ads server's order: each input is the body of its reply. It is taken as the reply's callback takes it, and the
// copies that it leaves are read back as the next start reads them.
#include <rapidjson/document.h>

#include "FuzzEngine.h"
#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/storage/FileUtils.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsServerCopies.h"

namespace {

constexpr int kSuccess = 1;

/// What a reply of our servers hands to its callback: "data", when "resultCode" says success.
const rapidjson::Value* dataOf(const rapidjson::Document& reply) {
    const rapidjson::Value* code = VeltoValueMap(reply)["resultCode"].getJsonValue();
    if (!code || !code->IsInt() || code->GetInt() != kSuccess) return nullptr;
    return VeltoValueMap(reply)["data"].getJsonValue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(fuzz_engine::bytesOf(data, size));
    rapidjson::Document reply;
    DataCoder::getJsonDocFromString(body.c_str(), reply);
    const rapidjson::Value* json = dataOf(reply);
    const VeltoValueMap order = json ? VeltoValueMap(*json) : VeltoValueMap();

    // The shipped tables give the version that an order is measured against.
    static AdsGroupController* const ads = [] {
        AdsGroupController::getInstance()->reloadStaticInfos();
        return AdsGroupController::getInstance();
    }();
    ads->_onServerAdsOrder(json ? &order : nullptr);
    ads->reloadStaticInfos();
    ads->_deleteServerAdsInfos();
    return 0;
}
