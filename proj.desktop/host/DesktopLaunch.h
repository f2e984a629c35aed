#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/storage/DataFolderLock.h"
#include "host/DesktopHost.h"

class Application;
class View;

/// One run of the application on the desktop, for the game and the driver alike: it holds the data folder, starts
/// the application, and takes everything down again when it goes.
class DesktopLaunch {
public:
    static constexpr char kSizeHint[] = "--size takes a width and a height from 100 to 4096, as 640x1136";
    static std::optional<Size> parseSize(const std::string& text);
    /// A program's whole `main`: what `body` throws and does not handle ends the program with its reason in one line,
    /// as "PROGRAM: reason", rather than an abort.
    static int runMain(const char* program, const std::function<int()>& body);

    explicit DesktopLaunch(const std::string& dataFolder);
    ~DesktopLaunch();

    /// One line on why the application cannot start here; empty when it can.
    const std::string& getProblem() const { return problem; }
    /// Puts the host in the Java side's place and launches the application.
    DesktopHost& start(Application& application, View* view, const DesktopHost::Options& hostOptions);

private:
    DataFolderLock lock;
    std::string problem;
    std::optional<DesktopHost> host;
};
