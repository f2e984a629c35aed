#pragma once

#include <map>
#include <set>

#include "engine/java/JavaBackend.h"
#include "support/EngineTest.h"

/// A Java side that writes down each call, as "method(first, second)", and never answers by itself.
class RecordingJava : public JavaBackend {
public:
    JavaValue callStatic(const JavaMethod& method, std::span<const JavaValue> arguments) override;

    /// The calls since the last look whose text starts with `prefix`.
    std::vector<std::string> take(const std::string& prefix = "");
    /// What "isAdsReady" says of a placement.
    void setAdReady(const std::string& placement, bool ready);

    bool online = true;

private:
    std::mutex mutex;
    std::vector<std::string> calls;
    std::set<std::string> readyAds;
};

/// The services on a `RecordingJava`, with tables of the test's own in front of the shipped ones.
class ServicesTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void restart();

    void writeAsset(const std::string& path, const std::string& text);
    void writeTable(const std::string& name, const std::string& json);

    RecordingJava java;

private:
    void _start();
};
