#include "engine/render/Renderer.h"

#include "engine/Engine.h"

namespace Quillmere {

Renderer::Renderer(Engine& engine)
    : _engine(engine), _atlas(engine.GetPlatform().graphics, engine.Assets()) {}

const DrawList& Renderer::BuildDrawList() {
    const Affine worldToScreen = _camera ? _camera->ToScreen() : Affine();
    _list.Begin(_engine.GetScreen().size);
    for (const DrawOrder::Entry& entry : _order.Collect(_engine.Scenes())) {
        if (!entry.key.isOnScreen && !_camera) continue;
        const Affine toScreen = entry.key.isOnScreen ? Affine() : worldToScreen;
        _list.SetView(toScreen, entry.clip ? std::optional(toScreen.Bounds(*entry.clip)) : std::nullopt);
        _engine.GetLog().Catching([&] { entry.drawable->Draw(_list); });
    }
    return _list;
}

void Renderer::Draw() {
    BuildDrawList();
    Graphics& graphics = _engine.GetPlatform().graphics;
    graphics.Clear(_camera ? _camera->Background() : Color{0, 0, 0});
    _list.Submit(graphics);
}

}  // namespace Quillmere
