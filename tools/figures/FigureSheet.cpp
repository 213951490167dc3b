/*
 * Builds a scene in memory that shows a figure's skins and clips in a grid, plays it on a
 * simulated clock and saves what was drawn as a PNG. Figures finds the names to pass to Render,
 * which for each moment has SceneOf write the scene's text, opens it, runs it for two seconds and
 * reads the pixels back. Render and SceneOf share the count of sheets, which gives each scene a
 * name of its own.
 */
#include "FigureSheet.h"

#include <ranges>

#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

// Long enough for every fade between clips to have finished.
constexpr double SETTLE_SECONDS = 2;
constexpr int FRAMES_PER_SECOND = 60;

// A clip that shares a word with a skin's name is for that skin alone, as "Clearing_Petals" is for "Petal".
bool IsFor(const SkeletonData& data, std::string_view clip, std::string_view skin) {
    // Either text may hold the other, so "Petals" matches "Petal". Case counts.
    const auto sharesAWord = [clip](std::string_view name) {
        for (const auto word : std::views::split(clip, std::string_view("_"))) {
            const std::string_view text(word.begin(), word.end());
            if (text.find(name) != std::string_view::npos || name.find(text) != std::string_view::npos)
                return true;
        }
        return false;
    };
    if (sharesAWord(skin)) return true;
    // A clip that names no skin at all goes to each of them. With the skins "Petal" and "Leaf",
    // "Clearing_Petals" is refused for "Leaf" here, because it matches "Petal".
    return std::ranges::none_of(data.skins, [&](const auto& entry) { return sharesAWord(entry.first); });
}

}  // namespace

std::vector<std::string> FigureSheet::Figures() {
    std::vector<std::string> figures;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(AssetsFolderPath() / "Animations")) {
        if (entry.path().extension() != ".xml") continue;
        // "Bees/Gardener.xml" becomes "Bees/Gardener", with forward slashes on every system.
        const auto name =
            entry.path().lexically_relative(AssetsFolderPath() / "Animations").replace_extension();
        figures.push_back(name.generic_string());
    }
    // A directory is walked in no set order; sorting makes each run's order the same.
    std::ranges::sort(figures);
    std::erase_if(figures, [this](const std::string& figure) {
        return _engine.Assets().Get<SkeletonData>(SkeletonData::AddressOf(figure)).skins.empty();
    });
    return figures;
}

// The clip is slowed or hurried so that, when the picture is taken, it has come `moment` of its way.
std::string FigureSheet::SceneOf(const std::string& figure, double moment) {
    const SkeletonData& data = _engine.Assets().Get<SkeletonData>(SkeletonData::AddressOf(figure));
    std::vector<std::pair<std::string, const Clip*>> shots;
    for (const auto& [skin, unused] : data.skins) {
        for (const auto& [name, clip] : data.clips) {
            if (IsFor(data, name, skin)) shots.emplace_back(skin, &clip);
        }
    }
    // Twenty shots give sqrt(30), rounded up to 6 columns, and 4 rows. With no shots, both fall
    // back to 1, so the cell size never divides by zero.
    const int count = static_cast<int>(shots.size());
    // About half as many rows as columns suits a wide screen.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.5))), 1, MAX_COLUMNS);
    const int rows = std::max(1, (count + columns - 1) / columns);
    const glm::vec2 cell = glm::vec2(SCREEN - glm::ivec2(0, TITLE_HEIGHT)) / glm::vec2(columns, rows);
    // The tighter side decides. Cells of 320 by 262.5 allow 1.33 and 1.5 times the full cell, so
    // the scale is 1.33 * 0.75 = 1.
    const float scale = std::min(cell.x / FULL_CELL.x, cell.y / FULL_CELL.y) * FULL_CELL_SCALE;

    std::string cells;
    for (const auto& [skin, clip] : shots) {
        // A clip of 3 s at a third of its way gets 0.5, and so stands at 1 s after the two
        // seconds. A clip without length keeps the plain speed.
        const double timeScale = clip->length > 0 ? moment * clip->length / SETTLE_SECONDS : 1;
        // The floor is the smallest speed that four decimals can show, so a very short clip is not
        // written as 0.0000.
        cells += fmt::format(
            "<Node><Skeleton data='{}' skin='{}' clip='{}' timeScale='{:.4f}' y='{:.0f}' scale='{:.3f}'/>"
            "<Text style='small' fontSize='18' anchor='bottom' y='6'>{} {}</Text></Node>\n",
            figure, skin, clip->name, std::max(timeScale, 0.0001), -cell.y * 0.2f, scale, skin, clip->name);
    }
    return fmt::format(
        "<Scene name='Figures{}'><Camera orthographicSize='{}'/><Canvas>"
        "<Image color='#9dbb86' anchor='fill'/><Image color='#fff8ec' anchor='fill-top' height='{}'/>"
        "<Text style='small' fontSize='22' anchor='top-left' x='12' y='-2'>{} at {:.0f}% of each clip</Text>"
        "<Grid anchor='fill' y='{}' columns='{}' cellSize='{:.0f} {:.0f}'>\n{}</Grid></Canvas></Scene>",
        ++_sheets, SCREEN.y / 2, TITLE_HEIGHT, figure, moment * 100, -TITLE_HEIGHT / 2, columns, cell.x,
        cell.y, cells);
}

void FigureSheet::Render(const std::string& figure, const std::filesystem::path& folder) {
    for (std::size_t i = 0; i < MOMENTS.size(); ++i) {
        // Must foretell the name that SceneOf writes, which raises the count itself. It is worked
        // out first, since the raise happens within the next statement.
        const std::string scene = fmt::format("Figures{}", _sheets + 1);
        _assets.Write(fmt::format("Scenes/{}.xml", scene), SceneOf(figure, MOMENTS[i]));

        std::optional<std::string> problem;
        // Declared after the problem it writes to, so that it stops listening before that is
        // destroyed. Of several warnings or errors, the last is kept.
        const Subscription listening = _log.OnMessage.Subscribe([&](const LogMessage& message) {
            if (message.type != LogType::Info) problem = message.text;
        });
        _engine.Scenes().OpenAsync(scene, SceneManager::Mode::Single);
        // Runs 120 frames, with the clock and the engine's step moving on together.
        for (int frame = 0; frame < SETTLE_SECONDS * FRAMES_PER_SECOND; ++frame) {
            _device.clock.Advance(SimulatedPlatform::FRAME);
            _engine.RunFrame(1.0f / FRAMES_PER_SECOND);
        }
        // Thrown before the drawing, so a sheet with a problem leaves no picture.
        if (problem) throw Error("{}: {}", figure, *problem);

        _engine.GetRenderer().Draw();
        std::string file = fmt::format("Animations-{}-{}.png", figure, i + 1);
        // The slash in "Bees/Gardener" would otherwise name a subfolder.
        std::ranges::replace(file, '/', '-');
        DiskFolder(folder).Write(file, _codecs.EncodePng(_graphics.ReadPixels()));
    }
}

}  // namespace Quillmere
