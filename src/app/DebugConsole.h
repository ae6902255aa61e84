#pragma once

#include "platform/core/Owner.h"

#include <optional>
#include <string>

namespace qv {

class Context;
class KeyPress;

/// Keyboard shortcuts of debug builds, for trying windows and rewards without playing up to them.
/// The README lists them.
class DebugConsole final : public Owner {
public:
    explicit DebugConsole(Context& context);

private:
    static constexpr int EGG_COUNT = 3;
    static constexpr int LEVEL = 4;

    void onKeyDown(const KeyPress& press);
    void perform(char key);
    void wearAnother(std::string_view type, std::optional<std::string>& worn);
    void inventResults();
    void finishMission(int id);

    Context& c;
};

} // namespace qv
