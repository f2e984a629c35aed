#pragma once

/// The framework's start-up steps.
class VeltoGlobalSetting {
public:
    /// Prepares the search paths and creates, on the main thread, the singletons that other threads reach later.
    static void gameInit();
    /// Makes "res" searchable, unless some search path already leads through a folder of that name.
    static void checkToAddSearchPath();
};
