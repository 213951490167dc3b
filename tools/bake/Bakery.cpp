/*
 * Copies the plain files and bakes the pictures into the output folder, then deletes leftovers.
 * Each copy of a picture goes from SVG text kept in the cache, through a PNG that rsvg-convert
 * draws, to a packed file made from that PNG. What is due is judged by comparing the new SVG text
 * with the cached one and by which files exist, not by file times. Paths that belong in the output
 * are gathered in _wanted, which the sweep at the end of a run spares.
 */
#include "bake/Bakery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "bake/Catalogue.h"
#include "bake/ContactSheet.h"
#include "engine/base/Error.h"
#include "engine/platform/desktop/PackedPicture.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/render/Sprite.h"

namespace Quillmere::Bake {
namespace {

// The files that are the same among the sources and in the output. The rest of Audio is the sound bake's.
std::vector<Path> PlainFiles(const Path& root) {
    std::vector<Path> files = FilesBelow(root / "Audio");
    // Run also applies this list to the output, so what is dropped here escapes its sweep too:
    // Audio/step.ogg is neither copied nor deleted.
    std::erase_if(files, [&](const Path& file) {
        return file.extension() != ".json" || file.parent_path() != root / "Audio";
    });
    if (const Path save = root / "SpecialSaveData.json"; exists(save)) files.push_back(save);
    for (const char* folder : {"Data", "Config", "Scenes", "Templates", "Animations", "Dialogue"}) {
        std::ranges::copy(FilesBelow(root / folder), std::back_inserter(files));
    }
    return files;
}

bool Succeeds(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw Error("{} cannot be started", command[0]);
    }
    // The status is 0 only if the child exited by itself with code 0; a signal or another code
    // makes it nonzero.
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

void Convert(const Path& svg, const Path& png) {
    // A conversion cut short leaves just a .part file, so a PNG under its final name is whole.
    // BakePictures relies on that when it tests whether the PNG exists.
    const Path unfinished = Path(png) += ".part";
    if (!Succeeds({"rsvg-convert", "--output", unfinished, svg})) {
        throw Error("{}: rsvg-convert failed", svg.string());
    }
    std::filesystem::rename(unfinished, png);
}

// The pixels exactly as the game would have read them from the PNG.
void Pack(const SdlCodecs& codecs, const Path& png, const Path& packed) {
    const auto bytes = ReadFile(png);
    if (!bytes) throw Error("{}: cannot be read", png.string());
    const Path unfinished = Path(packed) += ".part";
    WriteFile(unfinished, PackPicture(codecs.DecodePng(*bytes)));
    std::filesystem::rename(unfinished, packed);
}

}  // namespace

std::vector<std::string> Bakery::Run() {
    _wanted.clear();
    for (const Path& file : PlainFiles(_paths.sources)) {
        Copy(file, _paths.output / file.lexically_relative(_paths.sources));
    }
    Copy(_paths.font, _paths.output / "Fonts" / _paths.font.filename());
    std::vector<std::string> rendered = BakePictures();

    // The sweep must come last, once _wanted holds the paths of the whole run. Paths match by
    // their spelling, so entries must be built from _paths.output as these lists are. Fonts is not
    // swept.
    for (const auto& files : {PlainFiles(_paths.output), FilesBelow(_paths.output / "Sprites")}) {
        for (const Path& file : files) {
            if (!_wanted.contains(file)) std::filesystem::remove(file);
        }
    }
    return rendered;
}

void Bakery::RenderContactSheets(const Path& folder) const {
    create_directories(folder);
    for (const auto& [family, svg] : ContactSheets(Catalogue(_paths.sources / "Sprites"))) {
        // rsvg-convert only follows a link that leads to the sheet's own folder, or below it.
        const Path sheet = SvgOf(family + ".sheet");
        WriteFile(sheet, svg);
        Convert(sheet, folder / (family + ".png"));
    }
}

std::vector<std::string> Bakery::BakePictures() {
    const Catalogue catalogue(_paths.sources / "Sprites");
    std::vector<std::string> rendered;
    std::vector<Job> due;
    for (const auto& [name, picture] : catalogue.Pictures()) {
        for (std::size_t level = 0; level < picture.copies.size(); ++level) {
            const std::string copy = Sprite::CopyName(name, level);
            const std::string& svg = picture.copies[level];
            _wanted.insert(PngOf(copy));
            _wanted.insert(PackedOf(copy));
            // A missing cache file counts as a difference. If only the packed file is gone, the
            // PNG is packed again without rendering.
            if (exists(PngOf(copy)) && ReadFile(SvgOf(copy)) == svg) {
                if (!exists(PackedOf(copy))) due.push_back({copy, false});
                continue;
            }
            // The old picture goes first and the new one arrives whole, so a bake may be cut short anywhere.
            std::filesystem::remove(PackedOf(copy));
            // The PNG must be gone before the new SVG reaches the cache. Otherwise a bake stopped
            // between the two would leave the old PNG beside matching text, and the next run would
            // take it for current.
            std::filesystem::remove(PngOf(copy));
            create_directories(PngOf(copy).parent_path());
            WriteFile(SvgOf(copy), svg);
            due.push_back({copy, true});
            if (rendered.empty() || rendered.back() != name) rendered.push_back(name);
        }
    }
    RenderAll(due);

    const Path index = _paths.output / "Sprites" / "index.json";
    WriteFile(index, catalogue.IndexJson());
    _wanted.insert(index);
    return rendered;
}

void Bakery::RenderAll(const std::vector<Job>& jobs) const {
    const SdlCodecs codecs;
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands each index to one worker, so no copy is written by two
            // threads.
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                const auto& [copy, isRendered] = jobs[i];
                if (isRendered) Convert(SvgOf(copy), PngOf(copy));
                Pack(codecs, PngOf(copy), PackedOf(copy));
            }
            codecs.EndThread();
        });
    }
    // An error in a worker is rethrown here. The other futures then wait for their threads as they
    // are destroyed, which happens before the counter and codecs that those threads use.
    for (auto& worker : workers) worker.get();
}

void Bakery::Copy(const Path& from, const Path& to) {
    const auto bytes = ReadFile(from);
    if (!bytes) throw Error("{}: cannot be read", from.string());
    WriteFile(to, *bytes);
    _wanted.insert(to);
}

}  // namespace Quillmere::Bake
