/*
 * Animates a cut-out figure by blending clips over its setup pose and turning the result into
 * placed sprites. Play, Queue and Clear put playbacks into _mixing or _queue; Advance moves their
 * time on once a frame, drops those faded over and starts the next in the queue. Drawing changes
 * none of this: it works out the pose afresh from _mixing. Clips and skins are pointers into
 * _data, which must outlive their use.
 */
#include "engine/animation/Skeleton.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Quillmere {

// The old data must still exist during this call, since Clear reads the name of the ended clip
// from it.
void Skeleton::SetData(const SkeletonData* data) {
    _data = data;
    _skin = nullptr;
    Clear();
}

void Skeleton::SetSkin(std::string_view name) {
    if (!name.empty() && !(_data && _data->skins.contains(name)))
        throw ArgumentError("{} has no skin \"{}\".", _data ? _data->address : GetNode().Name(), name);
    _skin = name.empty() ? nullptr : &_data->skins.find(name)->second;
}

ClipHandle Skeleton::Play(std::string_view name, bool loop) {
    // The name is looked up before anything changes, so an unknown one throws and leaves the
    // current clip and the queue as they were.
    Playback playback{.clip = &ClipNamed(name), .loops = loop, .mixSeconds = _data->mixSeconds};
    const ClipHandle handle(playback.firstPass);
    _queue.clear();
    Begin(std::move(playback));
    return handle;
}

ClipHandle Skeleton::Queue(std::string_view name, bool loop) {
    // A clip that is over and merely holds its last pose does not count as playing, so the new one
    // starts at once.
    if (!IsPlaying() && _queue.empty()) return Play(name, loop);
    _queue.push_back({.clip = &ClipNamed(name), .loops = loop, .mixSeconds = _data->mixSeconds});
    return ClipHandle(_queue.back().firstPass);
}

void Skeleton::Clear(float mixSeconds) {
    _queue.clear();
    Begin({.mixSeconds = mixSeconds});
}

bool Skeleton::IsPlaying() const {
    return CurrentClip() && (_mixing.back().loops || _mixing.back().Passes() == 0);
}

std::vector<Skeleton::Piece> Skeleton::PiecesBackToFront() const {
    if (!_data) return {};
    const float unit = GetNode().FindAbove<Canvas>() ? 1 : 1 / _data->pixelsPerUnit;
    const Piece root{nullptr, GetNode().ToWorld() * Affine::From({}, 0, _mirror * unit), Tint()};

    std::vector<Piece> parts;
    for (const PartPose& pose : MixedPose()) {
        const SkeletonData::Part& part = PartAt(parts.size());
        // A parent must come before its children in the data, because its finished piece is read
        // from the list being built.
        const Piece& parent = part.parent ? parts[*part.parent] : root;
        const Affine local =
            Affine::From(part.position + glm::vec2(pose.x, pose.y), part.rotation + pose.rotation,
                         part.scale * glm::vec2(pose.scaleX, pose.scaleY));
        // Opacity multiplies down the chain: a tint of 0.5 and a parent at 0.5 leave a child of
        // opacity 1 at 0.25. A part's own colour is applied only below, so children do not inherit
        // it.
        parts.push_back({part.sprite && pose.sprite ? pose.sprite : part.sprite, parent.toWorld * local,
                         root.color.WithAlpha(parent.color.a * pose.opacity)});
    }

    std::vector<Piece> pieces;
    for (const std::size_t index : _data->backToFront) {
        const Piece& part = parts[index];
        if (part.sprite) pieces.push_back({part.sprite, part.toWorld, part.color * PartAt(index).color});
    }
    return pieces;
}

void Skeleton::Draw(DrawList& list) {
    // The pictures that its clips swap in are kept with those it shows, so that no swap waits for one.
    const auto keep = [&](const Playback& playback) {
        if (!playback.clip) return;
        for (const Track& track : playback.clip->tracks) {
            for (const Track::Key& key : track.keys) {
                if (key.sprite) list.Keep(*key.sprite);
            }
        }
    };
    // Comes before the opacity test, so that a figure faded out still keeps its pictures.
    if (list.IsTakingCensus()) {
        std::ranges::for_each(_mixing, keep);
        std::ranges::for_each(_queue, keep);
    }
    if (Tint().a <= 0) return;
    for (const auto& [sprite, toWorld, color] : PiecesBackToFront()) {
        list.AddSprite(*sprite, toWorld,
                       {-sprite->pivot * sprite->size, (1.0f - sprite->pivot) * sprite->size}, color);
    }
}

void Skeleton::ReadFields(Fields& fields) {
    Drawable::ReadFields(fields);
    // Must be read first, as the skin and the clip are looked up in it.
    fields.Read("data", _data);
    SetFlip(fields.Get("flipX", false), fields.Get("flipY", false));
    fields.ReadPositive("timeScale", _timeScale);
    try {
        SetSkin(fields.Get<std::string>("skin"));
        if (std::string clip; fields.Read("clip", clip)) Play(clip, fields.Get("loop", true));
    } catch (const ArgumentError& error) {
        fields.Fail(error.what());
    }
}

void Skeleton::OnCreate() {
    Listen(GetEngine().OnAnimate, &Skeleton::Advance);
}

const Clip& Skeleton::ClipNamed(std::string_view name) const {
    if (!HasClip(name))
        throw ArgumentError("{} has no clip \"{}\".", _data ? _data->address : GetNode().Name(), name);
    return _data->clips.find(name)->second;
}

// A skin replaces a part whole, with its parent, position and opacity, not just its sprite.
const SkeletonData::Part& Skeleton::PartAt(std::size_t index) const {
    return _skin && _skin->contains(index) ? _skin->at(index) : _data->parts[index];
}

// The first clip after the setup pose has nothing to fade from, and shows at once.
void Skeleton::Begin(Playback playback) {
    const Clip* replaced = CurrentClip();
    // Releases whoever awaits the replaced clip, even if it never finished its pass.
    if (!_mixing.empty()) _mixing.back().firstPass.reset();
    // Without a fade the weight is 1 from the start, so nothing older can show. A cleared clip
    // then leaves _mixing empty, which stands for the setup pose.
    if (playback.Weight() == 1) _mixing.clear();
    if (playback.clip || !_mixing.empty()) _mixing.push_back(std::move(playback));
    if (replaced) GetLog().Catching([&] { OnClipEnded.Raise(replaced->name); });
}

void Skeleton::Advance(float seconds) {
    if (_mixing.empty() || GetNode().IsDying()) return;
    const bool wasPlaying = IsPlaying();
    const double passes = wasPlaying ? _mixing.back().Passes() : 0;
    for (Playback& playback : _mixing) {
        playback.time += seconds * _timeScale;
        // Fades ignore the time scale, so at scale 0 the clips stand still but a fade still ends.
        playback.mixed += seconds;
    }
    while (_mixing.size() > 1 && _mixing[1].Weight() == 1) _mixing.erase(_mixing.begin());
    if (_mixing.size() == 1 && !CurrentClip()) _mixing.clear();
    // In a clip of 1 second, a step from 0.9 to 1.1 takes the passes from 0 to 1 and completes
    // one. A step from 0.9 to 2.3 also completes just once.
    if (wasPlaying && _mixing.back().Passes() > passes) CompletePass();
}

void Skeleton::CompletePass() {
    _mixing.back().firstPass.reset();
    // A listener that calls Clear can leave _mixing empty, but the queue is then empty too, so it
    // is tested before _mixing.back() is read.
    GetLog().Catching([&] { OnClipCompleted.Raise(CurrentClip()->name); });
    // A listener may have started another clip, which must have its own pass before the queue moves on.
    if (_queue.empty() || _mixing.back().firstPass) return;
    // Taken out before Begin, whose event may lead a listener to change the queue.
    Playback next = std::move(_queue.front());
    _queue.pop_front();
    Begin(std::move(next));
}

std::vector<PartPose> Skeleton::PoseOf(const Playback& playback) const {
    std::vector<PartPose> pose(_data->parts.size());
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].opacity = PartAt(i).opacity;
    if (!playback.clip) return pose;

    // A looping clip's time runs on unbounded, because each track wraps it by its own period.
    const double time =
        playback.loops ? playback.time : std::min<double>(playback.time, playback.clip->length);
    for (const Track& track : playback.clip->tracks) track.Apply(time, pose[track.part]);
    return pose;
}

std::vector<PartPose> Skeleton::MixedPose() const {
    if (_mixing.empty()) return PoseOf({});
    std::vector<PartPose> pose = PoseOf(_mixing.front());
    // Each later pose is laid over the blend so far. With x at 0, 10 and 20 and later weights of
    // 0.5 and 0.25, x becomes 5 and then 8.75. The first playback's own weight is not used.
    for (const Playback& playback : std::span(_mixing).subspan(1)) {
        std::ranges::transform(
            pose, PoseOf(playback), pose.begin(),
            [&](const PartPose& from, const PartPose& to) { return Mix(from, to, playback.Weight()); });
    }
    return pose;
}

}  // namespace Quillmere
