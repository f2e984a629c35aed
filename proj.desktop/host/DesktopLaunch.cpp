/*
 * Takes a desktop run from its data folder to a running game and back. The constructor locks and
 * checks the folder, and leaves a reason in `problem` if the game cannot start. `start` then sets
 * the view, the host and the application up in that order, and the destructor undoes the host
 * before the application.
 */
#include "host/DesktopLaunch.h"

#include <fmt/core.h>

#include <cstdlib>
#include <sstream>

#include "core/GameUtils.h"
#include "core/HttpSender.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

int DesktopLaunch::runMain(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

std::optional<Size> DesktopLaunch::parseSize(const std::string& text) {
    const auto fits = [](int pixels) { return pixels >= 100 && pixels <= 4096; };
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream(text);
    stream >> width >> times >> height;
    // "640x1136" reads as 640, 'x' and 1136 with nothing left over. "640x1136p" fails because the
    // stream has not reached its end, and "50x640" because 50 is below 100.
    if (!stream || !stream.eof() || times != 'x' || !fits(width) || !fits(height)) return std::nullopt;
    return Size(static_cast<float>(width), static_cast<float>(height));
}

DesktopLaunch::DesktopLaunch(const std::string& dataFolder) : lock(dataFolder), problem(lock.getProblem()) {
    // Without the lock the folder belongs to another run, so nothing in it is touched.
    if (!problem.empty()) return;
    FileUtils* files = FileUtils::getInstance();
    const std::string assets = files->getResourceRoot() + "res";
    if (!files->setWritablePath(dataFolder)) problem = "cannot write to the data folder " + dataFolder;
    if (!files->isDirectoryExist(assets)) problem = "the game's assets are missing: there is no " + assets;
}

DesktopLaunch::~DesktopLaunch() {
    // The lock is a member and so outlasts this body: the folder stays held until the shutdown is
    // done.
    host.reset();
    Application::shutDown();
}

DesktopHost& DesktopLaunch::start(Application& application, View* view, const DesktopHost::Options& hostOptions) {
    Director::getInstance()->setView(view);
    // The host must be in place before the launch, whose Java calls it answers.
    host.emplace(hostOptions);
    application.onLaunchFinished();
    // Daily tasks and the sign-in wait for a web time.
    if (HttpSender::getInstance()->getTimeHost().empty()) GameUtils::getInstance()->useLocalTimeInsteadOfWebTime();

    host->start();
    Director::getInstance()->getEventDispatcher()->addCustomListener(
        Application::kForegroundEvent, [this](EventCustom*) { host->onEnterForeground(); });
    return *host;
}
