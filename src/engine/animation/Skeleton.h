#pragma once

#include <deque>

#include "engine/animation/SkeletonData.h"
#include "engine/render/Drawable.h"

namespace Quillmere {

// Refers to one playing of a clip. Awaiting it waits until that has played through once, or never will.
class ClipHandle {
public:
    explicit ClipHandle(std::weak_ptr<const void> firstPass) : _firstPass(std::move(firstPass)) {}

    Wait operator co_await() const {
        return Until([firstPass = _firstPass] { return firstPass.expired(); });
    }

private:
    std::weak_ptr<const void> _firstPass;
};

// A cut-out figure that plays one clip at a time and fades from each into the next. Under a canvas a design
// pixel of its file is one unit. Clips play on while it is hidden, so nobody waits for one in vain.
class Skeleton final : public Drawable {
public:
    // Both give the clip's name. A clip completes at the end of each pass, and ends when it is replaced or
    // cleared.
    Event<std::string> OnClipCompleted;
    Event<std::string> OnClipEnded;

    // Starts afresh, without skin or clip. Null shows nothing.
    void SetData(const SkeletonData* data);
    // An empty name takes the skin off. A name that the figure lacks throws, here and below.
    void SetSkin(std::string_view name);
    void SetFlip(bool horizontally, bool vertically) {
        _mirror = {horizontally ? -1 : 1, vertically ? -1 : 1};
    }
    void SetTimeScale(float scale) { _timeScale = std::max(scale, 0.0f); }

    bool HasClip(std::string_view name) const { return _data && _data->clips.contains(name); }
    float ClipLength(std::string_view name) const { return ClipNamed(name).length; }

    // Replaces the current clip and the queue. A clip that does not loop holds its last pose.
    ClipHandle Play(std::string_view name, bool loop = false);
    // Plays once the clip before it has finished its pass.
    ClipHandle Queue(std::string_view name, bool loop = false);
    // Drops every clip and goes back to the setup pose, at once or over some seconds.
    void Clear(float mixSeconds = 0);

    // Null in the setup pose.
    const Clip* CurrentClip() const { return _mixing.empty() ? nullptr : _mixing.back().clip; }
    // Seconds since the current clip began; it counts on past the clip's end.
    double ClipTime() const { return CurrentClip() ? _mixing.back().time : 0; }
    // There is a clip, and it loops or has yet to complete.
    bool IsPlaying() const;

    // A piece as it is seen now. `toWorld` takes design pixels.
    struct Piece {
        const Sprite* sprite;
        Affine toWorld;
        Color color;
    };
    std::vector<Piece> PiecesBackToFront() const;

    void Draw(DrawList& list) override;

private:
    struct Playback {
        const Clip* clip = nullptr;  // null for the setup pose
        bool loops = false;
        double time = 0;
        float mixSeconds = 0;
        float mixed = 0;                                                   // seconds
        std::shared_ptr<const void> firstPass = std::make_shared<bool>();  // let go when that is over

        float Weight() const { return mixed < mixSeconds ? mixed / mixSeconds : 1; }
        double Passes() const { return std::floor(time / clip->length); }
    };

    void ReadFields(Fields& fields) override;
    void OnCreate() override;

    const Clip& ClipNamed(std::string_view name) const;
    const SkeletonData::Part& PartAt(std::size_t index) const;
    void Begin(Playback playback);
    void Advance(float seconds);
    void CompletePass();
    std::vector<PartPose> PoseOf(const Playback& playback) const;
    std::vector<PartPose> MixedPose() const;

    const SkeletonData* _data = nullptr;
    const SkeletonData::Skin* _skin = nullptr;
    glm::vec2 _mirror{1};
    float _timeScale = 1;
    std::vector<Playback> _mixing;  // the last is current, and fades in over those before it
    std::deque<Playback> _queue;
};

}  // namespace Quillmere
