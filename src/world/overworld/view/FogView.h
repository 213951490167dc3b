#pragma once

#include <boost/describe.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/render/TileLayer.h"
#include "engine/scene/Fields.h"

namespace Quillmere {

enum class TileState { Zone, Empty, Fog, HalfFog };
BOOST_DESCRIBE_ENUM(TileState, Zone, Empty, Fog, HalfFog)

// The fog over the map. Its tile layer is painted with one tile per section, named after the section; at
// start every zone turns to fog, and the map's view then lifts what the player has opened. A zone named
// "Open" is land that was never fogged.
class FogView final : public Component {
public:
    static constexpr float TILE_FADE_SECONDS = 0.5f;
    static constexpr float LONGEST_TILE_DELAY = 0.25f;
    static constexpr glm::vec2 TILE_RISE{0, 0.5f};

    struct ZoneTile {
        std::string ZoneID;
        TileState State = TileState::Zone;
        const Tile* PaintedTile = nullptr;
        glm::ivec2 GridPosition{};
        glm::vec2 Rest{};  // where its fog lies, a little off the cell's centre so that no rows show
    };

    // Throws for TileState::Zone, and for a zone that has no painted cells.
    void SetFogStateForZone(const std::string& zoneID, TileState state);
    // Lifts and fades the zone's tiles one by one, then leaves it empty.
    void AnimateTileZone(const std::string& zoneID);
    // Fog and half fog both lock what stands there. A cell outside every zone throws.
    bool IsFogActiveAt(glm::ivec2 cell) const;

    TileState StateOf(const std::string& zoneID) const;
    const std::vector<ZoneTile>& TilesOf(const std::string& zoneID) const;
    const TileLayer& Layer() const { return *_fogZoneTileMap; }

private:
    void OnCreate() override;
    Routine FadeTile(glm::ivec2 cell, glm::vec2 rest, float delay);
    Routine EmptyAfterFade(std::string zoneID);

    Handle<TileLayer> _fogZoneTileMap;
    const Tile* _fogTile = nullptr;
    const Tile* _halfFogTile = nullptr;
    std::map<std::string, std::vector<ZoneTile>> _zoneTileGroups;
    std::map<std::pair<int, int>, std::string> _gridPositionToZoneID;
    std::map<std::string, TileState> _zoneStates;
};

}  // namespace Quillmere
