#pragma once

#include "platform/host/Device.h"

namespace qv {

/// A device whose facts a test sets, and which records what is asked of it.
class FakeDevice : public Device {
public:
    std::string manufacturer() const override { return manufacturerName; }
    std::vector<std::string> languages() const override { return preferredLanguages; }
    bool isDebugger() const override { return debugger; }
    bool isOnline() const override { return online; }
    std::optional<std::string> identifier(std::string_view salt) const override {
        return serialNumber ? std::optional(*serialNumber + std::string(salt)) : std::nullopt;
    }
    std::size_t residentBytes() const override { return memoryInUse; }

    void keepAwake() override { keptAwake = true; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void printError(std::string_view line) override { errorLines.emplace_back(line); }

    std::string manufacturerName = "Linux";
    std::vector<std::string> preferredLanguages{"en-US"};
    bool debugger = false;
    bool online = false;
    /// The identifier is this followed by the salt.
    std::optional<std::string> serialNumber;
    std::size_t memoryInUse = 0;

    bool keptAwake = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> errorLines;
};

} // namespace qv
