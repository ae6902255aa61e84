#pragma once

#include "progress/MainModel.h"
#include "support/Folders.h"
#include "support/GameRig.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace qv {

/// The real game, as far as its model, with its private storage in a scratch folder on the real
/// disk.
class GameOnDisk : public testing::Test {
protected:
    GameOnDisk() {
        while (game.context() == nullptr || !game.context()->mainModel) {
            headless.clock.advance(1);
            runtime.runTurns();
            runtime.advanceFrame();
        }
    }

    Host hostOnDisk() {
        const Host h = headless.host();
        return {h.clock, h.random, disk, h.pictures, h.renderer, h.audio, h.cipher, h.device, {}};
    }
    MainModel& model() { return *game.context()->mainModel; }

    ScratchFolder storage;
    DiskFiles disk{buildFolder(), storage.path};
    const std::string savePath = disk.storagePath(SaveManager::FILE_NAME);
    HeadlessHost headless;
    Runtime runtime{hostOnDisk(), 1280, 720};
    Quorvel game{runtime};
};

} // namespace qv
