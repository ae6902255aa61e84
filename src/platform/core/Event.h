#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

/// What tells events apart: their name and the type of their payload.
struct EventKey {
    std::uint64_t nameHash = 0;
    const void* payloadType = nullptr;

    bool operator==(const EventKey&) const = default;
};

/// An event as a typed constant: `static constexpr Event<int> POWER_UP_USED{"POWER_UP_USED"};`.
template <class Payload = void>
class Event final {
public:
    constexpr explicit Event(std::string_view name) : name_(name), key_{hash(name), &TYPE_TAG} {}

    constexpr std::string_view name() const { return name_; }
    constexpr EventKey key() const { return key_; }

private:
    static constexpr char TYPE_TAG = 0;

    /// 64-bit FNV-1a, so that a dispatch compares numbers and not texts.
    static constexpr std::uint64_t hash(std::string_view text) {
        std::uint64_t value = 0xCBF29CE484222325;
        for (const char letter : text) {
            value = (value ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
        }
        return value;
    }

    std::string_view name_;
    EventKey key_;
};

} // namespace qv
