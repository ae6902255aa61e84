#pragma once

#include "platform/local/LocalGameService.h"
#include "platform/local/StorePage.h"

namespace qv {

/// The outside services that the game has on a desktop: the local game service, set up with the
/// game's achievements and leaderboards, and the rating page if there is a store to go to.
class LocalServices final {
public:
    /// Offers them through the runtime's host, so it must be made before the game starts.
    LocalServices(Runtime& runtime, const std::string& storeAddress);

private:
    LocalGameService gameService_;
    StorePage storePage_;
};

} // namespace qv
