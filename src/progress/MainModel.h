#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Units.h"
#include "progress/Player.h"
#include "progress/Settings.h"
#include "progress/Store.h"
#include "progress/WorldModel.h"
#include "progress/save/SaveManager.h"

namespace qv {

class Context;
class SaveReader;

/// The root of everything that is kept from one start of the game to the next.
class MainModel final : public EventDispatcher {
public:
    static constexpr Millis MS_IN_DAY = 1000 * 60 * 60 * 24;
    /// The last chance to hand the player what is still owed. One exit may send it twice: for the
    /// Back key, and again as the application ends.
    static constexpr Event<> BEFORE_EXIT_SAVE{"BEFORE_EXIT_SAVE"};

    explicit MainModel(Context& context);

    /// Fills every record from the save file, or with a new player's values.
    void init();
    /// Sends `BEFORE_EXIT_SAVE`, then saves.
    void saveBeforeExit();

    SaveManager saveManager;
    Player player;
    Settings settings;
    WorldModel currentWorld;
    Store store;
    /// Whether this start found a save file that it could read.
    bool appEverLaunched = false;

private:
    /// Every record takes what the save holds, or a new player's value.
    void readRecords(const SaveReader& data);
    void reportDailyActivity();

    Context& c;
};

} // namespace qv
