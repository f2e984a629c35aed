/*
 * Builds the layouts shipped under res the way the game does and runs the actions their records
 * carry. The fixture first adds the search path, registers a type for ChestIconButton and loads
 * the sheets in res/lang. The test then walks five layers from parent to child, hanging each new
 * node under the node of its parent record.
 */
#include <filesystem>

#include "core/GameUtils.h"
#include "editor/EditorActionSetting.h"
#include "editor/EditorJsonMapGroup.h"
#include "editor/EditorUserType.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"
#include "ui/buttons/SpriteButton.h"

namespace {

class ShippedLayouts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath("res");
        EditorUserType::registerGameType("ChestIconButton", [] { return SpriteButton::create(); });
        // Records load their own sheets, but for the translated ones.
        for (const auto& file :
             std::filesystem::directory_iterator(FileUtils::getInstance()->getResourceRoot() + "res/lang")) {
            if (file.path().extension() == ".plist")
                GameUtils::addPVRToTextureCache("lang/" + file.path().stem().string());
        }
    }

    /// Builds each record on its own, so that those made on demand are built too.
    void buildAllBelow(const VeltoValueMap& parent, Node* parentNode) {
        parent["CHD"].forEach([&](const std::string&, const VeltoValueMap& record) {
            // Traces nest with the recursion, so a failure deep down names the whole path of
            // records above it.
            SCOPED_TRACE(record["Name"].asString());
            Node* node = group.createNodeFromDataMap(record, false, true);
            // Leaves just this record's lambda: its children are skipped, but its siblings are
            // still built.
            ASSERT_NE(node, nullptr);
            parentNode->addChild(node);
            record["EX"]["A"]["A"].forEach([&](const std::string&, const VeltoValueMap& action) {
                EXPECT_NE(node->runAction(EditorActionSetting::_loadEachActionForNode("", action, nullptr)), nullptr);
            });
            buildAllBelow(record, node);
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
        });
    }

    EditorJsonMapGroup group;
};

TEST_F(ShippedLayouts, EveryRecordBuildsAndRunsItsActionsWithoutAnError) {
    for (const char* layer : {"zub_0", "zub_1", "zub_2", "zub_3", "zub_4"}) {
        group.addLayer(layer);
        // Without this stop, a layer that failed to load would have no records to walk and would
        // pass unnoticed.
        ASSERT_TRUE(group.getLayerDataMap(layer).isMap()) << layer;
        buildAllBelow(group.getLayerDataMap(layer), scene());
    }
    runSeconds(5);
}

}  // namespace
