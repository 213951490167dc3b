#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace Quillmere {

// Draws the loaded scenes: the world through the main camera, then the canvases.
class Renderer {
public:
    explicit Renderer(Engine& engine);

    // Null while no scene has a camera; the world is then neither drawn nor touched.
    Camera* MainCamera() const { return _camera.Get(); }
    void SetMainCamera(Camera& camera) { _camera = &camera; }

    // The first half of Draw: everything but talking to the device about this frame. While the device starts,
    // nothing in it is placed.
    const DrawList& BuildDrawList();
    // Leaves it to the caller to present the frame, or to read it back. It waits for the device to start, as
    // do DrawWhole and DrawUntilWhole.
    void Draw();

    // From now on pictures are decoded aside as they are first drawn, and each frame places a bounded share
    // of them. Until then, a frame waits for each picture that it draws first, once the device has started.
    void ReadPicturesAside() { _atlas.ReadAside(); }
    // Whether the last frame built lacked no picture. One that did is better not shown.
    bool IsWhole() const { return !_atlas.HasMissed(); }
    // Draws the frame with every picture in it, waiting for those being read aside.
    void DrawWhole();
    // Builds the frame again after each nap until no picture is missing, placing what has been read meanwhile
    // a share at a time, as a frame would, and draws it once whole.
    void DrawUntilWhole(const std::function<void()>& nap);
    // As DrawUntilWhole, but leaves the device alone where the frame would be the same as the last one drawn,
    // unless it must draw, and while the device starts, when it only has the frame's pictures read. Whether
    // it drew.
    bool DrawIfChanged(const std::function<void()>& nap, bool mustDraw);

private:
    void Submit();
    void SubmitOnceWhole(const std::function<void()>& nap);

    Engine& _engine;
    Atlas _atlas;
    DrawList _list{_atlas};
    DrawOrder _order;
    Handle<Camera> _camera;
    Color _shownBackground{};
    std::uint64_t _shownChanges = 0;
    std::uint64_t _scenesDestroyed = 0;
    std::uint64_t _frameBuilt = 0;  // the engine's frame that the list was last built in
};

}  // namespace Quillmere
