#pragma once

#include "engine/render/TileLayer.h"
#include "shell/scenes/PlaceholderGameSceneAssistant.h"
#include "world/overworld/view/FogView.h"

namespace Quillmere {

// The assistant of the map. It holds the map's grid and fog, and closes the map's overlays with it.
class OverworldSceneAssistant final : public PlaceholderGameSceneAssistant {
public:
    static constexpr std::string_view SCENE_NAME = "OverworldScene";

    TileLayer& GridDecoViewLayer() const { return *_gridDecoViewLayer; }
    FogView& Fog() const { return *_fogView; }

private:
    void ReadFields(Fields& fields) override;
    void OnDestroy() override;

    Handle<TileLayer> _gridDecoViewLayer;
    Handle<FogView> _fogView;
};

}  // namespace Quillmere
