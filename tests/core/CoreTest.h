/*
 * Points the shared FileUtils at a temporary folder for the length of a test and offers helpers
 * that write assets there, plain or encoded as tables. A derived fixture that overrides SetUp must
 * call this one first.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataCoder.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

/// The engine on an empty resource folder, which the test fills.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files()->setResourceRoot(tempDir());
        files()->setSearchPaths({"res"});
    }

    void TearDown() override {
        files()->setResourceRoot(bakedRoot);
        EngineTest::TearDown();
    }

    static FileUtils* files() { return FileUtils::getInstance(); }
    static DataCoder* store() { return DataCoder::getInstance(); }

    static void putFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file can be read
        // as soon as this returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void putAsset(const std::string& name, const std::string& bytes) const {
        putFile(tempDir() + "res/" + name, bytes);
    }
    void putTable(const std::string& name, const std::string& json) const {
        putAsset(name, DataCoder::encodeAssetString(json));
    }

private:
    // Read while the fixture is being constructed, before SetUp changes the root.
    const std::string bakedRoot = files()->getResourceRoot();
};
