/*
 * Covers a tile layer with fog, zone by zone, and fades it away. OnCreate reads the painted tiles
 * as zone names, remembers which cell belongs to which zone, and then draws fog over those same
 * cells. From then on the lookup maps, not the layer, tell where a zone lies. AnimateTileZone
 * starts one fade per cell and a timer that finally sets the zone to Empty, so the state queries
 * go on reporting fog while the fade runs.
 */
#include "world/overworld/view/FogView.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

constexpr std::string_view FOG_TILE = "Fog";
constexpr std::string_view HALF_FOG_TILE = "HalfFog";
// Painted where the land was never fogged, round the hive: a zone like the others, but clear from the start.
constexpr std::string_view OPEN_ZONE = "Open";

// From 0 to 1, the same for a cell on every opening.
float Scatter(glm::ivec2 cell, unsigned salt) {
    // Unsigned arithmetic wraps by definition, so negative coordinates also give a repeatable
    // value. The salt lets one cell draw separate values for its delay and its two offsets.
    const unsigned hash =
        (static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u) *
        (2654435761u + salt);
    // The remainder runs from 0 to 999, so dividing by 999 can reach both 0 and 1.
    return static_cast<float>((hash >> 8) % 1000u) / 999.0f;
}
// Each cell waits its own share of the longest delay, so the clearing ripples rather than fading all at once.
float StaggerOf(glm::ivec2 cell) {
    return Scatter(cell, 0) * FogView::LONGEST_TILE_DELAY;
}
// And its fog lies a little off the cell's centre, so that no rows show.
glm::vec2 RestOf(glm::ivec2 cell, glm::vec2 cellSize) {
    // A scatter of 1 gives 0.5 * 0.2, so the fog lies at most a tenth of the cell's width off
    // centre, and 0.07 of its height.
    return glm::vec2(Scatter(cell, 1) - 0.5f, Scatter(cell, 2) - 0.5f) * cellSize * glm::vec2(0.2f, 0.14f);
}

}  // namespace

void FogView::OnCreate() {
    _fogZoneTileMap = GetNode().Get<TileLayer>();
    if (!_fogZoneTileMap) throw InvalidOperationError("The fog needs a tile layer on its own node.");
    _fogTile = &_fogZoneTileMap->TileNamed(FOG_TILE);
    _halfFogTile = &_fogZoneTileMap->TileNamed(HALF_FOG_TILE);
    for (const glm::ivec2 cell : _fogZoneTileMap->PaintedCells()) {
        const Tile* tile = _fogZoneTileMap->GetTile(cell);
        // A cell painted with a fog tile names no zone, so it is left alone and IsFogActiveAt
        // throws for it.
        if (!tile || tile == _fogTile || tile == _halfFogTile) continue;
        _zoneTileGroups[tile->name].push_back(
            {tile->name, TileState::Zone, tile, cell, RestOf(cell, _fogZoneTileMap->GetGrid().cellSize)});
        _gridPositionToZoneID[{cell.x, cell.y}] = tile->name;
    }
    // Waits until all cells are recorded, because this step replaces or removes the tiles that
    // named the zones.
    for (const auto& [zoneID, tiles] : _zoneTileGroups) {
        SetFogStateForZone(zoneID, zoneID == OPEN_ZONE ? TileState::Empty : TileState::Fog);
    }
}

const std::vector<FogView::ZoneTile>& FogView::TilesOf(const std::string& zoneID) const {
    const auto found = _zoneTileGroups.find(zoneID);
    if (found == _zoneTileGroups.end()) throw InvalidOperationError("The fog has no zone {}.", zoneID);
    return found->second;
}

TileState FogView::StateOf(const std::string& zoneID) const {
    // Called for its check alone, so that an unknown zone gives the error that names it.
    TilesOf(zoneID);
    return _zoneStates.at(zoneID);
}

void FogView::SetFogStateForZone(const std::string& zoneID, TileState state) {
    if (state == TileState::Zone) {
        throw InvalidOperationError(
            "Fog tiles should never be set to TileState.Zone after the initial setup!");
    }
    // The vectors belong to this non-const object, so the cast is allowed, and it reuses the
    // lookup and its error.
    auto& tiles = const_cast<std::vector<ZoneTile>&>(TilesOf(zoneID));
    _zoneStates[zoneID] = state;
    const Tile* drawn = state == TileState::HalfFog ? _halfFogTile
                        : state == TileState::Fog   ? _fogTile
                                                    : nullptr;
    for (ZoneTile& tile : tiles) {
        if (drawn) {
            _fogZoneTileMap->SetTile(tile.GridPosition, *drawn);
            // A fade alters the cell's colour and offset, so both are set afresh whenever fog is
            // drawn.
            _fogZoneTileMap->SetCellColor(tile.GridPosition, Color{});
            _fogZoneTileMap->SetCellOffset(tile.GridPosition, tile.Rest);
        } else {
            _fogZoneTileMap->RemoveTile(tile.GridPosition);
        }
        tile.State = state;
    }
}

void FogView::AnimateTileZone(const std::string& zoneID) {
    for (const ZoneTile& tile : TilesOf(zoneID)) {
        StartRoutine(FadeTile(tile.GridPosition, tile.Rest, StaggerOf(tile.GridPosition)));
    }
    StartRoutine(EmptyAfterFade(zoneID));
}

Routine FogView::FadeTile(glm::ivec2 cell, glm::vec2 rest, float delay) {
    TileLayer& layer = *_fogZoneTileMap;
    if (!layer.GetTile(cell)) co_return;
    const Color start = layer.CellColor(cell);
    const Color end = start.WithAlpha(0);
    // The clock starts below zero: with a delay of 0.5 it begins at -0.5, and nothing changes
    // until it passes 0.
    float t = -delay;
    while (true) {
        if (t > TILE_FADE_SECONDS) {
            if (layer.GetTile(cell)) layer.RemoveTile(cell);
            co_return;
        }
        // The tile is looked up at each step, because the zone can be emptied while the fade is
        // under way.
        if (t > 0 && layer.GetTile(cell)) {
            const float f = std::clamp(t / TILE_FADE_SECONDS, 0.0f, 1.0f);
            layer.SetCellOffset(cell, rest + f * TILE_RISE);
            layer.SetCellColor(cell, Mix(start, end, f));
        }
        double step = 0;
        // Returning true ends the wait at its first check, which yields the time of one step.
        co_await Wait([&step](const Wait::Waited& waited) {
            step = waited.seconds;
            return true;
        });
        t += static_cast<float>(step);
    }
}

Routine FogView::EmptyAfterFade(std::string zoneID) {
    // Fade plus longest delay covers even the slowest cell.
    co_await Seconds(TILE_FADE_SECONDS + LONGEST_TILE_DELAY);
    SetFogStateForZone(zoneID, TileState::Empty);
}

// Half fog counts as active too; only Empty does not.
bool FogView::IsFogActiveAt(glm::ivec2 cell) const {
    const auto found = _gridPositionToZoneID.find({cell.x, cell.y});
    if (found == _gridPositionToZoneID.end()) {
        throw InvalidOperationError("The cell ({}, {}) lies in no zone of the fog.", cell.x, cell.y);
    }
    return _zoneStates.at(found->second) != TileState::Empty;
}

}  // namespace Quillmere
