/*
 * Brings up one engine for the whole life of a fuzz process and gives the targets a way to feed it
 * files. libFuzzer calls LLVMFuzzerInitialize before the first input, and that calls start. One
 * temporary folder, made on first use, holds both the scratch assets and the writable data, and it
 * is deleted at exit. Inputs share this engine, so what one leaves behind is there for the next.
 */
#include "FuzzEngine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/storage/FileUtils.h"

namespace fuzz_engine {

namespace {

constexpr int64_t kStartTime = 1'750'000'000;
constexpr Size kScreen{640, 1136};

std::string makeTemporaryFolder() {
    // mkdtemp writes the folder's real name over the six X's in place, so it needs a buffer of its
    // own.
    std::string pattern = std::filesystem::temp_directory_path() / "pumletopia-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + '/';
}

const std::string& temporaryFolder() {
    static const std::string folder = makeTemporaryFolder();
    return folder;
}

void removeTemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed deletion from throwing while the process
    // exits.
    std::filesystem::remove_all(temporaryFolder(), ignored);
}

}  // namespace

void start() {
    static bool started = false;
    if (started) return;
    started = true;

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setSink([](Log::Level, const std::string&) {});
    // Virtual time and a fixed seed let an input behave the same when it is run again.
    Clock::useVirtualTime(kStartTime);
    Random::seed(1);

    FileUtils* files = FileUtils::getInstance();
    if (const char* root = std::getenv("PUMLETOPIA_RES_ROOT")) files->setResourceRoot(root);
    // Made before the handler is registered, the folder's name outlives it.
    const std::string data = temporaryFolder() + "data";
    std::atexit(removeTemporaryFolder);
    if (!files->setWritablePath(data)) std::abort();
    files->setSearchPaths({scratchAssets(), "res"});

    Director* director = Director::getInstance();
    // Targets add their nodes to the running scene, so one has to be in place before the first
    // input.
    director->setView(View::create(kScreen));
    director->runWithScene(Scene::create());
    director->runFrame(1.f / 60);
}

const std::string& scratchAssets() {
    static const std::string folder = temporaryFolder() + "assets/";
    return folder;
}

void putFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before anyone looks for it again.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FileUtils::getInstance()->purgeCachedEntries();
}

}  // namespace fuzz_engine

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_engine::start();
    return 0;
}
