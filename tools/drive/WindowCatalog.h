#pragma once

class Driver;

/// Defining one of these, in any file of the driver, lets `open` show a window or a screen by its class name.
struct WindowEntry {
    /// Gets to where the window belongs, and shows it with sensible contents.
    using Opener = void (*)(Driver&);

    WindowEntry(const char* className, Opener open);

    /// Prints the names, one a line.
    static void list();
};
