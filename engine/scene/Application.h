#pragma once

/// The bit depths that the application asks of its drawing surface.
struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

/// The program as the platform sees it. One exists at a time; an entry point makes it and drives it.
class Application {
public:
    /// Null when there is none.
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual GlContextAttributes glContextAttributes() const { return {}; }

    /// The custom event that follows the application's own foreground handler, for the platform's side to hear.
    static constexpr char kForegroundEvent[] = "Application.foreground";
    /// Runs `onEnterForeground`, then sends `kForegroundEvent`.
    void returnToForeground();

    /// Runs frames on the real clock, at the director's interval, until the director is ended.
    static void runMainLoop();
    /// Takes down the scenes and then every singleton.
    static void shutDown();
};
