#pragma once

#include "view/characters/NpcView.h"

#include <map>

namespace qv {

class NpcState;

/// Owns the views of the pursuers, lends them to those in play and feeds them from the run.
class NpcSubLayer final : public Container {
public:
    NpcSubLayer(Context& c, GameStateContext& gsc) : c_(c), gsc_(gsc) {}

    void init();
    void update(double animSeconds);

    /// Made by the first `init`, and drawn beneath the others.
    std::shared_ptr<NpcView> primaryNpcView;

private:
    NpcView& viewOf(const NpcState& npc);
    void putBackToPool(int gameId);

    Context& c_;
    GameStateContext& gsc_;
    /// The views in play, by game id.
    std::map<int, std::shared_ptr<NpcView>> npcs_;
    /// The idle views, by kind.
    std::map<std::string, std::vector<std::shared_ptr<NpcView>>> hiddenNpcs_;
};

} // namespace qv
