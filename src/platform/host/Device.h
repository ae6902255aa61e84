#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Facts about the device, and what the application may ask of its system.
class Device {
public:
    virtual ~Device() = default;

    /// Holds "Android" or "iOS" on those systems.
    virtual std::string manufacturer() const = 0;
    /// Most preferred first, as the system writes them ("pt-BR", "de_DE.UTF-8").
    virtual std::vector<std::string> languages() const = 0;
    virtual bool isDebugger() const = 0;
    virtual bool isOnline() const = 0;
    /// Stable for this device and salt; none where the system has no such thing.
    virtual std::optional<std::string> identifier(std::string_view salt) const = 0;
    virtual std::size_t residentBytes() const = 0;

    virtual void keepAwake() = 0;
    /// Opens an address in the system's browser.
    virtual void openUrl(const std::string& url) = 0;
    /// Writes a line where the person who started the application can read it.
    virtual void printError(std::string_view line) = 0;
};

} // namespace qv
