#pragma once

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/OffscreenGraphics.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"

namespace Quillmere {

// Photographs each skin of a cut-out figure in each of its clips, twice: a third and two thirds of the way
// through, so that what moves shows between the two pictures.
class FigureSheet {
public:
    FigureSheet() { _engine.SetScreen({SCREEN}); }

    static constexpr glm::ivec2 SCREEN{1920, 1080};
    static constexpr int MAX_COLUMNS = 8;
    static constexpr int TITLE_HEIGHT = 30;
    // A bee fits a cell of this size, of a sheet with six rows, at this scale.
    static constexpr glm::vec2 FULL_CELL{240, 175};
    static constexpr float FULL_CELL_SCALE = 0.75f;
    static constexpr std::array MOMENTS = {1 / 3.0, 2 / 3.0};

    // The names of the built skeletons that have skins, such as "Bees/Gardener".
    std::vector<std::string> Figures();
    // Into the folder, "Animations-<name with dashes>-<moment>.png" for each moment.
    void Render(const std::string& figure, const std::filesystem::path& folder);

private:
    std::string SceneOf(const std::string& figure, double moment);

    SimulatedPlatform _device;
    SeededRandom _random{1};
    DiskFolder _builtAssets{AssetsFolderPath()};
    MemoryFolder _assets{&_builtAssets};
    MemoryFolder _storage;
    SdlCodecs _codecs;
    OffscreenGraphics _graphics{SCREEN};
    Log _log;
    Engine _engine{_device.With(_random, _assets, _storage, _codecs, _graphics), _log};
    int _sheets = 0;
};

}  // namespace Quillmere
