/*
 * Plays keyed animations on a tree of bones and works out where the slots' pictures land. Setters
 * and advanceTime change just the inputs, which are tracks, elapsed times and chosen attachments,
 * and mark the pose as stale. Queries and draw go through updatePose, which rebuilds the pose from
 * the setup pose, lays the tracks over it in rising order and then chains the bone matrices. Any
 * new code that changes an input must clear poseIsCurrent_, and any that reads the results must
 * call updatePose first.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double FULL_TURN = 360;

Point between(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Needs at least one key, in rising order of time. Before the first key its value holds, and after
// the last key that one's does. A key without an ease holds its value until the next key.
Point sample(const std::vector<SkeletonData::Key>& keys, double time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const SkeletonData::Key& key = *(next - 1);
    if (next == keys.end() || !key.ease) {
        return key.value;
    }
    // Cannot divide by zero, since upper_bound makes the next key strictly later than the time and
    // this one not later. Between keys at 1 and 3 seconds, a time of 1.5 gives a share of 0.25,
    // which the ease then bends.
    const double share = (time - key.time) / (next->time - key.time);
    return between(key.value, next->value, applyEase(*key.ease, share));
}

void applyKeys(const SkeletonData::BoneTimeline& keys, double time, const BonePose& setup,
               BonePose& pose) {
    // Keys are relative to the setup pose: rotation and translation add to it, scale multiplies
    // it. Starting from setup rather than the present pose makes a higher track replace a lower
    // one, while a channel without keys keeps what the lower track set.
    if (!keys.rotate.empty()) {
        pose.rotation = setup.rotation + sample(keys.rotate, time).x;
    }
    if (!keys.translate.empty()) {
        const Point offset = sample(keys.translate, time);
        pose.position = {setup.position.x + offset.x, setup.position.y + offset.y};
    }
    if (!keys.scale.empty()) {
        const Point factor = sample(keys.scale, time);
        pose.scale = {setup.scale.x * factor.x, setup.scale.y * factor.y};
    }
}

BonePose blend(const BonePose& from, const BonePose& to, double share) {
    // The short way round, or leaving a somersault would unwind it.
    const double turn = std::remainder(to.rotation - from.rotation, FULL_TURN);
    // At share 1 this is exactly the target rotation. From 350 to 10 degrees the difference of
    // -340 becomes a turn of 20, so the blend starts at -10, the same direction as 350, and passes
    // 0 halfway.
    return {between(from.position, to.position, share), to.rotation - turn * (1 - share),
            between(from.scale, to.scale, share)};
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(data_->bones.size()), boneToSkeleton_(data_->bones.size()) {
    setSlotsToSetupPose();
}

bool Skeleton::setMix(std::string_view from, std::string_view to, double seconds) {
    // The pair is ordered: a blend from one animation to another says nothing about the way back.
    const std::pair pair{data_->findAnimation(from), data_->findAnimation(to)};
    if (pair.first == nullptr || pair.second == nullptr) {
        return false;
    }
    mixes_[pair] = seconds;
    return true;
}

bool Skeleton::setAnimation(std::size_t track, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (animation == nullptr) {
        return false;
    }
    // Grows the list when needed; tracks skipped over stay without an animation and are passed by.
    // The reference below is taken after this, since growing may move the tracks.
    tracks_.resize(std::max(tracks_.size(), track + 1));
    Track& changed = tracks_[track];
    // An idle track looks up a null animation, which setMix never stores, so its first animation
    // starts without a blend.
    const auto mix = mixes_.find({changed.entry.animation, animation});
    const double mixSeconds = mix == mixes_.end() ? 0 : mix->second;
    tracksApply_ = true;
    poseIsCurrent_ = false;
    if (mixSeconds > 0) {
        // Must come before the entry changes, to catch the pose of the old animation. It takes in
        // all tracks and any blend still under way, so interrupting a blend does not jump.
        updatePose();
        changed.fadingPose = pose_;
    }
    changed.mixSeconds = mixSeconds;
    changed.entry = {animation, loop, 0};
    // Needed a second time, because updatePose has just marked the pose of the old animation as
    // current.
    poseIsCurrent_ = false;
    return true;
}

void Skeleton::clearTracks() {
    tracks_.clear();
    poseIsCurrent_ = false;
}

const Skeleton::TrackEntry* Skeleton::current(std::size_t track) const {
    const bool playing = track < tracks_.size() && tracks_[track].entry.animation != nullptr;
    return playing ? &tracks_[track].entry : nullptr;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = data_->findSlot(slot);
    if (!index) {
        return false;
    }
    const auto& attachments = data_->slots[*index].attachments;
    const auto found = attachments.find(attachment);
    if (found == attachments.end()) {
        return false;
    }
    // Points into the shared skeleton data, which this object keeps alive.
    choose(*index, &found->second);
    return true;
}

bool Skeleton::clearAttachment(std::string_view slot) {
    const auto index = data_->findSlot(slot);
    if (index) {
        // Null stands for a slot that shows nothing.
        choose(*index, nullptr);
    }
    return index.has_value();
}

void Skeleton::choose(std::size_t slot, const Attachment* attachment) {
    chosen_[slot] = attachment;
    poseIsCurrent_ = false;
}

std::string_view Skeleton::shownAttachment(std::string_view slot) const {
    if (const auto index = data_->findSlot(slot)) {
        updatePose();
        for (const auto& [name, attachment] : data_->slots[*index].attachments) {
            // Compared by address, as the slot keeps a pointer and not the name. A null pointer
            // matches no entry and falls through to the empty result.
            if (&attachment == shown_[*index]) {
                return name;
            }
        }
    }
    return {};
}

void Skeleton::setBonesToSetupPose() {
    // The tracks keep their animations and elapsed times; they are merely not applied until
    // advanceTime or setAnimation switches them on again.
    tracksApply_ = false;
    poseIsCurrent_ = false;
}

void Skeleton::setSlotsToSetupPose() {
    chosen_.clear();
    for (const SkeletonData::Slot& slot : data_->slots) {
        chosen_.push_back(slot.setup);
    }
    poseIsCurrent_ = false;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::advanceTime(double seconds) {
    // Keeps the figure alive to the end of this method, even if a listener for COMPLETE drops the
    // last other reference.
    const auto self = weak_from_this().lock();
    const double step = seconds * timeScale_;
    tracksApply_ = true;
    poseIsCurrent_ = false;
    // The size is read again in each round because a listener may clear or add tracks. A step that
    // is not finite would spoil the elapsed times for good, so it moves nothing.
    for (std::size_t track = 0; track < tracks_.size() && std::isfinite(step); ++track) {
        TrackEntry& entry = tracks_[track].entry;
        if (entry.animation == nullptr) {
            continue;
        }
        // Compares whole runs before and after the step: with a duration of 2, going from 1.9 to
        // 2.1 takes the count from 0 to 1. A step across several loops still sends one event.
        const double runsBefore = std::floor(entry.elapsed / entry.duration());
        entry.elapsed += step;
        const bool passedEnd = std::floor(entry.elapsed / entry.duration()) > runsBefore;
        // Elapsed time keeps growing after the end, so an animation that does not loop reports its
        // first passing alone. The entry is not touched after the dispatch, since a listener may
        // have replaced the tracks.
        if (passedEnd && (entry.loop || runsBefore == 0)) {
            dispatch(COMPLETE, track);
        }
    }
}

void Skeleton::updatePose() const {
    if (std::exchange(poseIsCurrent_, true)) {
        return;
    }
    // Starts afresh from setup and the chosen attachments, so nothing from an earlier pose lingers
    // in bones or slots that are no longer keyed.
    std::ranges::transform(data_->bones, pose_.begin(), &SkeletonData::Bone::setup);
    shown_ = chosen_;
    for (const Track& track : tracks_) {
        if (tracksApply_ && track.entry.animation != nullptr) {
            applyTrack(track);
        }
    }
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const BonePose& pose = pose_[i];
        const Matrix local = Matrix::placing(pose.position, pose.rotation * RADIANS_PER_DEGREE,
                                             pose.scale.x, pose.scale.y);
        const auto parent = data_->bones[i].parent;
        // Relies on parents standing before their children in the data; otherwise a child would
        // use its parent's matrix from the previous pose.
        boneToSkeleton_[i] = parent ? boneToSkeleton_[*parent] * local : local;
    }
}

void Skeleton::applyTrack(const Track& track) const {
    const TrackEntry& entry = track.entry;
    // With a duration of 2 and 5 seconds elapsed, a loop is at 1 and an animation that does not
    // loop stays at 2.
    const double time = entry.loop ? std::fmod(entry.elapsed, entry.duration())
                                   : std::min(entry.elapsed, entry.duration());
    for (const auto& timeline : entry.animation->bones) {
        applyKeys(timeline, time, data_->bones[timeline.bone].setup, pose_[timeline.bone]);
    }
    for (const auto& timeline : entry.animation->slots) {
        for (const auto& [from, attachment] : timeline.keys) {
            // With keys in rising order, the last one reached wins. Before the first key the slot
            // keeps its chosen attachment, or that of a lower track. Attachments switch at once,
            // without blending.
            if (from <= time) {
                shown_[timeline.slot] = attachment;
            }
        }
    }
    // Uses the elapsed time before wrapping, so a loop shorter than the blend does not restart it.
    // All bones are blended, not just those this animation keys; 0.1 seconds into a blend of 0.4,
    // the new pose has a share of a quarter.
    if (track.mixSeconds > 0 && entry.elapsed < track.mixSeconds) {
        for (std::size_t i = 0; i < pose_.size(); ++i) {
            pose_[i] = blend(track.fadingPose[i], pose_[i], entry.elapsed / track.mixSeconds);
        }
    }
}

Rect Skeleton::boundsUnder(const Matrix& toSpace) const {
    updatePose();
    std::optional<Rect> all;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (const std::optional<Rect> one = shownBoundsUnder(i, toSpace)) {
            all = all ? all->united(*one) : *one;
        }
    }
    // A figure that shows nothing gets an empty rectangle, carried into the asked-for space like
    // any other.
    return all.value_or(toSpace.apply(Rect{}));
}

std::optional<Rect> Skeleton::slotBoundsUnder(std::string_view slot, const Matrix& toSpace) const {
    const auto index = data_->findSlot(slot);
    if (!index) {
        return std::nullopt;
    }
    updatePose();
    return shownBoundsUnder(*index, toSpace);
}

std::optional<Rect> Skeleton::shownBoundsUnder(std::size_t slot, const Matrix& toSpace) const {
    const Attachment* shown = shown_[slot];
    if (shown == nullptr) {
        return std::nullopt;
    }
    // Read from right to left: the picture is placed on its bone, the bone in the skeleton, and
    // the skeleton in the target space. Callers must have brought the pose up to date.
    const Matrix placing = toSpace * boneToSkeleton_[data_->slots[slot].bone] * shown->placing;
    return placing.apply(Rect{0, 0, shown->texture.width(), shown->texture.height()});
}

void Skeleton::draw(Painter& painter) const {
    updatePose();
    // Slots are drawn in the order of the data, so later ones cover earlier ones.
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (const Attachment* shown = shown_[i]) {
            painter.drawImage(boneToSkeleton_[data_->slots[i].bone] * shown->placing,
                              shown->texture);
        }
    }
}

} // namespace qv
