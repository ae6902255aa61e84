#pragma once

#include "platform/host/Device.h"

namespace qv {

/// A Linux desktop.
class DesktopDevice final : public Device {
public:
    std::string manufacturer() const override { return "Linux"; }
    std::vector<std::string> languages() const override;
    bool isDebugger() const override;
    /// Read from the network interfaces; nothing is sent.
    bool isOnline() const override;
    std::optional<std::string> identifier(std::string_view) const override { return std::nullopt; }
    std::size_t residentBytes() const override;

    void keepAwake() override;
    void openUrl(const std::string& url) override;
    void printError(std::string_view line) override;
};

} // namespace qv
