#pragma once

#include "platform/display/AnimationScheduler.h"
#include "platform/display/Node.h"
#include "platform/skeleton/SkeletonData.h"

namespace qv {

/// A jointed figure that plays animations. Its bounds are those of the pictures it shows.
class Skeleton : public Node, public Animatable {
public:
    /// What one track is playing; times are seconds.
    struct TrackEntry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        /// Keeps growing past the duration.
        double elapsed = 0;

        const std::string& name() const { return animation->name; }
        double duration() const { return animation->duration; }
    };

    /// Sent with the track's number when its animation reaches its end, or the end of a loop.
    static constexpr Event<std::size_t> COMPLETE{"complete"};

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// How long a change from one animation to another blends. Without an entry it cuts. Returns
    /// false when either name is unknown.
    bool setMix(std::string_view from, std::string_view to, double seconds);
    /// Starts an animation from its beginning; one that does not loop holds its last pose. Higher
    /// tracks win over lower ones. Returns false, and changes nothing, for an unknown name.
    bool setAnimation(std::size_t track, std::string_view name, bool loop);
    void clearTracks();
    /// Null while the track plays nothing.
    const TrackEntry* current(std::size_t track) const;

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// Chooses what a slot shows while no animation keys it. Returns false, and changes nothing,
    /// when the slot or the attachment is unknown.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    bool clearAttachment(std::string_view slot);
    /// The name of what the slot shows now; empty for nothing.
    std::string_view shownAttachment(std::string_view slot) const;

    /// Drops what the last animation left behind; the tracks take over again when time advances.
    void setBonesToSetupPose();
    /// Forgets every chosen attachment.
    void setSlotsToSetupPose();
    void setToSetupPose();

    void advanceTime(double seconds) override;
    Rect boundsUnder(const Matrix& toSpace) const override;
    /// Where the slot's attachment lies in the present pose; nothing for an unknown slot or one
    /// that shows nothing.
    std::optional<Rect> slotBoundsUnder(std::string_view slot, const Matrix& toSpace) const;
    void draw(Painter& painter) const override;

private:
    using Animation = SkeletonData::Animation;
    using Attachment = SkeletonData::Attachment;

    struct Track {
        TrackEntry entry;
        /// The pose at the last change of animation, which fades out over `mixSeconds`.
        std::vector<BonePose> fadingPose;
        double mixSeconds = 0;
    };

    void choose(std::size_t slot, const Attachment* attachment);
    std::optional<Rect> shownBoundsUnder(std::size_t slot, const Matrix& toSpace) const;
    void updatePose() const;
    void applyTrack(const Track& track) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<std::pair<const Animation*, const Animation*>, double> mixes_;
    std::vector<Track> tracks_;
    std::vector<const Attachment*> chosen_;
    double timeScale_ = 1;
    bool tracksApply_ = false;

    // Worked out only when asked for, so that a figure off the screen costs nothing.
    mutable bool poseIsCurrent_ = false;
    mutable std::vector<BonePose> pose_;
    mutable std::vector<Matrix> boneToSkeleton_;
    mutable std::vector<const Attachment*> shown_;
};

} // namespace qv
