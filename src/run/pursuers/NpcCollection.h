#pragma once

#include "run/pursuers/NpcPrimaryState.h"
#include "run/pursuers/NpcSecondaryState.h"

namespace qv {

/// Owns the pursuers of a run, brings boys and foxes into play and takes them out again.
class NpcCollection final {
public:
    using List = std::vector<std::unique_ptr<NpcSecondaryState>>;

    NpcCollection(Context& c, GameStateContext& gsc, EngineContext& ec);

    /// Makes every pursuer anew.
    void init();
    void physicsUpdate(double step, double gravity, double maxVy);
    void update();

    void restoreDefaultChances() { spawning_ = defaults_; }
    /// NaN stands for the world's own chance.
    void setChances(double running, double inBush);

    /// Brings in a fox for a bush, and otherwise a boy; null if there is no room or none left.
    NpcSecondaryState* putRandomNpc(bool fromBush = false, Point position = {});
    bool isItTimeToCreateNpcInBush() const;
    /// Whether a fox now hides with its feet at (x, y), drawn shifted by the view offsets.
    bool createNpcInBush(double x, double y, double animX, double animY);

    void appendFollowAction(NpcAction type, double heroX);
    void removePreviousAction();

    std::unique_ptr<NpcPrimaryState> primaryNpc;
    /// In the order in which they came into play.
    List activeNpcs;
    List hiddenNpcs;
    /// The game ids of those that have left play; the views empty it.
    std::vector<int> npcsIdsToRemove;

private:
    /// Despite their names, the gaps are distances that the hero covers between two draws.
    struct Spawning {
        double npcRunningChance = 0.1;
        double npcInBushChance = 0.3;
        double npcRunningTimeGap = 5000;
        double npcInBushTimeGap = 1500;
    };

    static Spawning spawningOf(const RunTuning& world);

    void createPursuers();
    void hideInvisible();
    void drawRunningNpc();

    template <class Action>
    void forEachInPlay(Action action) {
        action(*primaryNpc);
        for (const auto& npc : activeNpcs) {
            action(*npc);
        }
    }

    Context& c_;
    GameStateContext& gsc_;
    EngineContext& ec_;
    const RunTuning& world_;
    const Spawning defaults_;
    Spawning spawning_;
    // The hero's x at the last draw of each kind.
    int heroStartRun_ = 0;
    int lastBushAppearX_ = 0;
};

} // namespace qv
