/*
 * Mirrors the run's pursuers on screen: the primary one has a view of its own, and the others
 * borrow views from pools kept by kind. init must run before update, because it makes the primary
 * view that update uses unchecked. A view leaves its pool through viewOf and returns through
 * putBackToPool.
 */
#include "view/characters/NpcSubLayer.h"

#include "run/GameStateContext.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "run/pursuers/NpcSecondaryState.h"

namespace qv {

void NpcSubLayer::init() {
    const NpcCollection& pursuers = *gsc_.npcs;
    if (!primaryNpcView) {
        primaryNpcView = add<NpcView>(c_, gsc_, pursuers.primaryNpc->baseId);
        // Builds a view for each hidden pursuer ahead of need. They enter npcs_ here, and the loop
        // below moves them into the pools.
        for (const auto& npc : pursuers.hiddenNpcs) {
            viewOf(*npc);
        }
    }
    primaryNpcView->setCoordinates(pursuers.primaryNpc->x, pursuers.primaryNpc->y);
    // Each pass takes out the first entry, so begin() is fetched anew instead of keeping an
    // iterator that the extraction would invalidate.
    while (!npcs_.empty()) {
        npcs_.begin()->second->endRun();
        putBackToPool(npcs_.begin()->first);
    }
}

void NpcSubLayer::update(double animSeconds) {
    NpcCollection& pursuers = *gsc_.npcs;
    const NpcState& primary = *pursuers.primaryNpc;
    primaryNpcView->setCoordinates(primary.x, primary.y);
    primaryNpcView->setState(primary.fsm->currentState);
    primaryNpcView->update(animSeconds);
    primaryNpcView->setVisible(primary.isVisible);

    // Removals come before the active pursuers, so a view freed here can be lent again in the same
    // update.
    for (const int gameId : pursuers.npcsIdsToRemove) {
        putBackToPool(gameId);
    }
    pursuers.npcsIdsToRemove.clear();

    for (const auto& npc : pursuers.activeNpcs) {
        NpcView& view = viewOf(*npc);
        view.setCoordinates(npc->x + npc->animX, npc->y + npc->animY);
        view.setState(npc->fsm->currentState);
        view.reverse(npc->isReversed);
        view.update(animSeconds);
    }
}

NpcView& NpcSubLayer::viewOf(const NpcState& npc) {
    // An unknown id gets a null entry here, and since this is a reference, filling it below also
    // fills the map.
    std::shared_ptr<NpcView>& view = npcs_[npc.gameId];
    if (view) {
        return *view;
    }
    if (auto& pool = hiddenNpcs_[npc.baseId]; pool.empty()) {
        view = std::make_shared<NpcView>(c_, gsc_, npc.baseId);
    } else {
        view = std::move(pool.back());
        pool.pop_back();
    }
    view->setVisible(true);
    addChild(view);
    return *view;
}

void NpcSubLayer::putBackToPool(int gameId) {
    // An id with no view in play yields an empty node, so unknown or repeated ids do nothing.
    if (auto entry = npcs_.extract(gameId)) {
        const std::shared_ptr<NpcView>& view = entry.mapped();
        view->removeFromParent();
        hiddenNpcs_[view->npcId].push_back(view);
    }
}

} // namespace qv
