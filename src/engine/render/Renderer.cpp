#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

// About 6 MiB, which a software device uploads in some 10 ms.
constexpr std::size_t TEXELS_PLACED_PER_FRAME = std::size_t{3} << 19;

}  // namespace

Renderer::Renderer(Engine& engine)
    : _engine(engine), _atlas(engine.GetPlatform().graphics, engine.Assets()) {}

// After a scene has gone, the pictures that no other draws, seen or not, are let go. While the device
// starts, each frame takes a census, so that what was read for the frames before it is not placed.
const DrawList& Renderer::BuildDrawList() {
    const std::uint64_t destroyed = _engine.Scenes().Destroyed();
    const bool isCensus = destroyed != std::exchange(_scenesDestroyed, destroyed) ||
                          !_engine.GetPlatform().graphics.HasStarted();
    if (isCensus) _atlas.BeginCensus();
    if (const std::uint64_t frame = _engine.Time().index; frame != std::exchange(_frameBuilt, frame))
        _atlas.CountFrame();
    _atlas.PlaceRead(TEXELS_PLACED_PER_FRAME);
    const Affine worldToScreen = _camera ? _camera->ToScreen() : Affine();
    _list.Begin(_engine.GetScreen().size);
    for (const DrawOrder::Entry& entry : _order.Collect(_engine.Scenes())) {
        if (!entry.key.isOnScreen && !_camera) continue;
        const Affine toScreen = entry.key.isOnScreen ? Affine() : worldToScreen;
        _list.SetView(toScreen, entry.clip ? std::optional(toScreen.Bounds(*entry.clip)) : std::nullopt);
        _engine.GetLog().Catching([&] { entry.drawable->Draw(_list); });
    }
    if (isCensus) _atlas.EndCensus();
    return _list;
}

void Renderer::Draw() {
    _engine.GetPlatform().graphics.AwaitStart();
    BuildDrawList();
    Submit();
}

void Renderer::Submit() {
    Graphics& graphics = _engine.GetPlatform().graphics;
    _shownBackground = _camera ? _camera->Background() : Color{0, 0, 0};
    _shownChanges = _atlas.Changes();
    graphics.Clear(_shownBackground);
    _list.Submit(graphics);
}

bool Renderer::DrawIfChanged(const std::function<void()>& nap, bool mustDraw) {
    BuildDrawList();
    // Until the device has started, a frame only has its pictures read.
    if (!_engine.GetPlatform().graphics.HasStarted()) return false;
    const Color background = _camera ? _camera->Background() : Color{0, 0, 0};
    const bool isSame =
        _list.IsAsSubmitted() && background == _shownBackground && _atlas.Changes() == _shownChanges;
    if (!mustDraw && IsWhole() && isSame) return false;
    SubmitOnceWhole(nap);
    return true;
}

void Renderer::DrawUntilWhole(const std::function<void()>& nap) {
    _engine.GetPlatform().graphics.AwaitStart();
    BuildDrawList();
    SubmitOnceWhole(nap);
}

// A frame that lacks pictures is not drawn at all: the device would only be made to finish it before the
// next picture can be placed in a page that it uses.
void Renderer::SubmitOnceWhole(const std::function<void()>& nap) {
    while (!IsWhole()) {
        _atlas.OpenPageAhead();
        nap();
        BuildDrawList();
    }
    Submit();
}

void Renderer::DrawWhole() {
    _engine.GetPlatform().graphics.AwaitStart();
    BuildDrawList();
    if (!IsWhole()) {
        _atlas.FinishReading();
        BuildDrawList();
    }
    Submit();
}

}  // namespace Quillmere
