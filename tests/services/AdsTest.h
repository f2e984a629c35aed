#pragma once

#include "ServicesTest.h"
#include "services/PlatformBridge.h"
#include "services/ads/AdsGroupController.h"
#include "services/ads/AdsGroupPlatformTool.h"

/// Videos A to D (units 1 to 4) and page P (5), each with its name as placement. Scene "Video" has queue 1, which the
/// test describes; scene "Background" has queue 2, which holds P.
class AdsTest : public ServicesTest {
protected:
    /// `queueCells` and `unitCells` are JSON members. Being first, they win over the usual ones.
    void startAds(const std::string& queueCells, const std::string& unitCells = R"("prior": 0)") {
        std::string units = R"({"5": {"id": 5, "name": "P", "placementID": "P", "platform": 1, "type": 2})";
        for (const int id : {1, 2, 3, 4}) {
            units += fmt::format(
                R"(, "{0}": {{{2}, "id": {0}, "name": "{1}", "placementID": "{1}", "appID": "app{1}", "platform": 2, "type": 1}})",
                id, char('A' + id - 1), unitCells);
        }
        writeAsset("ads/ads_units.json", units + "}");
        writeAsset("ads/ads_group.json",
                   "{\"1\": {" + queueCells + R"(, "id": 1, "type": 1, "subQueue": 1, "subTimeout": 3},
            "2": {"id": 2, "type": 1, "subQueue": 1, "subTimeout": 3, "order": "5"}})");
        writeAsset("ads/ads_scene.json",
                   R"({"a": {"id": "Video", "queueID": 1}, "b": {"id": "Background", "queueID": 2},
            "c": {"id": "Orphan", "queueID": 9}, "d": {"id": "None", "queueID": 0}})");
        AdsGroupPlatformTool::getInstance()->init();
        settle();
    }

    static AdsGroupController* ads() { return AdsGroupController::getInstance(); }

    static void settle() {
        while (!ads()->areLoadersAtRest()) {
            std::this_thread::yield();
        }
    }

    /// Frames in which the loaders keep pace with the virtual clock.
    void run(float seconds) {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            settle();
            runFrames();
        }
        settle();
    }

    static void notify(const std::string& name, int arg, const std::string& extra) {
        std::thread([&] { PlatformBridge::callNativeVoid(name, arg, extra); }).join();
    }

    void makeReady(const std::string& placement) {
        java.setAdReady(placement, true);
        notify("onAdsReady", 0, placement);
    }

    /// The placements that Java was asked to load since the last look, as one word.
    std::string takeLoads() {
        settle();
        std::string placements;
        for (const std::string& call : java.take("loadAds")) {
            placements += call[call.size() - 2];
        }
        return placements;
    }
};
