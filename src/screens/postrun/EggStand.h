#pragma once

#include "platform/core/Units.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

#include <map>
#include <string>

namespace qv {

class ColorMatrixFilter;
class Context;
class ImageScaled;
class LabelAloneComp;
class StarGlow;
struct CollectableEntry;

/// The big golden egg at its origin, and the show of what it held. It only animates: the window
/// decides what happens and when.
class EggStand final : public Container {
public:
    explicit EggStand(Context& c);

    /// Empties the stand and sets the idle animations going.
    void open();
    void close();

    /// An egg flies in from the place and size of `icon`, and then wobbles.
    void receiveEgg(const Node& icon, Callback arrived);
    void sendEggAway();
    void revealReward(const CollectableEntry& item, const std::string& caption);

private:
    static constexpr double EGG_SCALE = 2;
    static constexpr double GLOW_SCALE = 3.5;
    static constexpr double GLOW_SCALE_BIG = 4.9;
    static constexpr double GLOW_ALPHA = 0.8;
    static constexpr double GLOW_ALPHA_BIG = 0.15;
    static constexpr double WOBBLE_ANGLE = 0.08 * PI;
    static constexpr double WOBBLE_SECONDS = 0.5;
    static constexpr double ARRIVAL_SECONDS = 0.35;
    static constexpr double DEPARTURE_SECONDS = 0.3;
    static constexpr double DEPARTURE_DISTANCE = 300;
    static constexpr double REWARD_SCALE = 2.2;
    static constexpr double REWARD_Y = -50;
    static constexpr double CAPTION_Y = 235;
    /// The share of their size at which the reward and its caption first show.
    static constexpr double BUD_SCALE = 0.4;
    static constexpr double SHADE_BRIGHTNESS = -0.65;
    static constexpr double SHADE_SATURATION = -0.7;

    std::shared_ptr<Node> pictureOf(const CollectableEntry& item);
    Tween between(Node& node, double from, double to);
    void dissolveEgg();
    void presentPicture(const CollectableEntry& item);
    void presentCaption(const std::string& caption);
    void flare(StarGlow& glow, double alpha, double fadeAt);
    void shadeReward(double share);

    Context& c;
    std::shared_ptr<StarGlow> bigGlow_;
    std::shared_ptr<StarGlow> smallGlow_;
    std::shared_ptr<ImageScaled> egg_;
    /// Holds the picture on show.
    std::shared_ptr<Container> reward_;
    std::shared_ptr<LabelAloneComp> caption_;
    std::shared_ptr<ColorMatrixFilter> shade_;
    /// By collectable id.
    std::map<std::string, std::shared_ptr<Node>> pictures_;
    Tween wobble_;
    Owner eggMotion_;
    /// A presentation's last glow outlasts the arrival of the next egg.
    Owner presentation_;
};

} // namespace qv
