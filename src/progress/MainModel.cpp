#include "progress/MainModel.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "platform/Runtime.h"
#include "platform/host/Clock.h"
#include "progress/save/SaveReader.h"

namespace qv {

MainModel::MainModel(Context& context)
    : saveManager(context, *this), player(context), currentWorld(context), c(context) {
    c.runtime.on(Runtime::EXITING, this, &MainModel::saveBeforeExit);
}

void MainModel::init() {
    const SaveReader data = saveManager.loadData();
    try {
        readRecords(data);
    } catch (const std::exception& error) {
        // Memory may run out here too. The file is then as damaged as one that does not parse,
        // and the records are read again from nothing, so that none keeps half of it.
        Console::logError("Couldn't read the records of the save file:", error.what());
        saveManager.setDamagedFileAside();
        readRecords({});
    }
    // From here on the records are whole, and the level-ups that the load makes due are saved.
    saveManager.modelComplete();
    player.afterLoad();
    reportDailyActivity();
}

void MainModel::readRecords(const SaveReader& data) {
    player.deserializeFromJson(data);
    settings.deserializeFromJson(data);
    store.deserializeFromJson(data);
}

void MainModel::saveBeforeExit() {
    // A listener that fails must not cost the player the save.
    c.runtime.errors.guard([this] { dispatch(BEFORE_EXIT_SAVE); });
    saveManager.saveData();
}

void MainModel::reportDailyActivity() {
    const Millis now = c.clock.wallMillis();
    if (settings.lastLogin < now - MS_IN_DAY) {
        settings.lastLogin = now;
        c.gstats->trackEvent("player", "model", "DAU");
    }
}

} // namespace qv
