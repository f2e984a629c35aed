#pragma once

#include <rapidjson/document.h>

#include "editor/EditorNodeSetting.h"
#include "support/EngineTest.h"
#include "support/ScratchAssets.h"

/// Builds nodes from scrambled layer files. JSON is written with single quotes, to keep it readable.
class LayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath("res");
        assets.open(tempDir());
    }

    void writeFile(const std::string& file, std::string json) {
        std::ranges::replace(json, '\'', '"');
        assets.writeScrambled("res/editor/" + file, json);
    }

    /// A record with these members, and neutral values for the base keys that they leave out.
    static std::string record(const std::string& name, const std::string& members = "") {
        return "{'Name':'" + name + "'," + members + (members.empty() ? "" : ",") +
               "'Type':'Node','OP':'255','ZX':'1','ZY':'1','CR':'255','CG':'255','CB':'255','VB':'1'}";
    }

    /// An object of numbered members.
    static std::string list(const std::vector<std::string>& items) {
        std::string members;
        for (size_t i = 0; i < items.size(); ++i) members += fmt::format("{}'{}':{}", i > 0 ? "," : "", i, items[i]);
        return "{" + members + "}";
    }

    static std::string children(const std::vector<std::string>& records) { return "'CHD':" + list(records); }

    void writeLayer(const std::string& name, const std::vector<std::string>& records) {
        writeFile(name + ".vet", "{'Name':'" + name + "'," + children(records) + "}");
    }

    /// The file's document is gone by the time this returns.
    template <class T = Node>
    T* build(const std::string& members) {
        writeLayer("one", {record("it", members)});
        return dynamic_cast<T*>(EditorNodeSetting::createNodeByNameFromLayerJsonFile("one", true, {"it"}));
    }

    /// Builds into the running scene.
    template <class T = Node>
    T* show(const std::string& members) {
        T* node = build<T>(members);
        scene()->addChild(node);
        return node;
    }

    ScratchAssets assets;
};
