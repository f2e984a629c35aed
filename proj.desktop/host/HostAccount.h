#pragma once

#include <atomic>
#include <cstdint>

#include "host/HostService.h"

/// Answers `LoginManager` and `DataSync`: signs in one local player, whose cloud is the host's folder.
/// Without a network nobody signs in and the cloud stays silent.
class HostAccount : public HostService {
public:
    static constexpr const char* kPlayer = "local";

    explicit HostAccount(const HostContext& context);

private:
    struct Save {
        std::int64_t version = 0;
        std::string data;
    };

    void _defineSignIn();
    void _defineSaves();
    void _defineRequests();
    void _setCloudLogin(bool on);
    /// These two run the job on the host's thread, and answer the request with what it gives.
    void _answerRead(int id, std::function<Save()> job);
    void _answerWrite(int id, std::function<bool()> job);

    static Save _readSave(const std::string& player);
    static bool _addRequest(const std::string& player, int type, const std::string& json);

    std::atomic<bool> signedIn = false;
};
