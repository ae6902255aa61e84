#pragma once

#include "view/Clippable.h"
#include "view/characters/CharacterView.h"

#include <optional>

namespace qv {

class AnimationBlinking;
class ImageScaled;
struct NpcEntry;

/// A pursuer: its animations and cries for each state, and the blinking mask over its head when the
/// hero has fooled it.
class NpcView final : public CharacterView, public Clippable {
public:
    static constexpr std::string_view NPC_ID_BABA = "baba";
    static constexpr std::string_view NPC_ID_DZIECIAK = "dzieciak";
    static constexpr std::string_view NPC_ID_LIS = "lis";

    NpcView(Context& c, GameStateContext& gsc, const std::string& id);
    ~NpcView() override;

    void update(double animSeconds) override;
    void setState(FSM::State code) override;
    void updateClipping(const Rect& area) override;
    /// Drops the cries that are still to come, and the icon.
    void endRun();

    const std::string npcId;
    const NpcEntry& entity;

private:
    static constexpr Millis PUZZLED_ICON_TIME = 1500;
    static constexpr double PUZZLED_ICON_SCALE = 0.5;
    static constexpr double PUZZLED_ICON_GAP = 10;
    static constexpr double PUZZLED_BLINK_TIME_SCALE = 0.6;

    bool isWoman() const { return npcId == NPC_ID_BABA; }
    void setMixes();
    /// Returns false when the pursuer has no animation for the state and keeps the last one.
    bool animate();
    bool playIfAny(const std::optional<std::string>& animation, Playing playing);
    void failure();
    void standStill();
    void cry();
    void showPuzzledIcon();
    void hidePuzzledIcon();

    std::shared_ptr<ImageScaled> puzzledIcon_;
    std::unique_ptr<AnimationBlinking> puzzledIconAnim_;
    Owner runScope_;
};

} // namespace qv
