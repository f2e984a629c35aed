// The layout files of res/editor: each input is a scrambled layer, built into nodes and run for a frame in the
// scene, and the same bytes as a project of layers.
#include "FuzzEngine.h"
#include "editor/EditorNodeSetting.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr char kName[] = "fuzz";
constexpr float kFrame = 1.f / 60;

void runInScene(const std::vector<Node*>& nodes) {
    Scene* scene = Director::getInstance()->getRunningScene();
    for (Node* node : nodes) {
        if (node) scene->addChild(node);
    }
    Director::getInstance()->runFrame(kFrame);
    Director::getInstance()->runFrame(kFrame);
    scene->removeAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz_engine::bytesOf(data, size);
    const std::string editor = fuzz_engine::scratchAssets() + "res/editor/" + kName;
    fuzz_engine::putFile(editor + ".vet", bytes);
    fuzz_engine::putFile(editor + ".vetp", bytes);

    runInScene({EditorNodeSetting::createLayerFromJsonFile(kName)});

    std::vector<Node*> layers;
    std::vector<Node*> resources;
    EditorNodeSetting::createLayersFromProjectFile(kName, layers, &resources);
    layers.insert(layers.end(), resources.begin(), resources.end());
    runInScene(layers);
    return 0;
}
