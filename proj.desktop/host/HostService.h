#pragma once

#include <string>
#include <vector>

class HostCards;
class HostThread;
class JavaMethodTable;
struct HostScript;

/// What the host lends to each of its services.
struct HostContext {
    JavaMethodTable& java;
    HostThread& thread;
    HostCards& cards;
    const HostScript& script;
};

/// Stands in for one Java class: its constructor defines that class's methods, which any thread may then call.
class HostService : protected HostContext {
public:
    explicit HostService(const HostContext& context) : HostContext(context) {}
    HostService(const HostService&) = delete;
    virtual ~HostService() = default;

protected:
    // The host's files lie in a folder of their own, and so outlast the game's data as an account would.
    static std::string _pathOf(const std::string& file);
    static std::vector<std::string> _readLines(const std::string& file);
    static bool _writeLines(const std::string& file, const std::vector<std::string>& lines);
};
