#pragma once

#include <filesystem>

namespace Quillmere {

// The saves that the whole game is measured on: a garden grown full, a merge table with no room left and an
// island with its fog cleared, or one late game for all three.
struct BenchSaves {
    std::filesystem::path garden;
    std::filesystem::path table;
    std::filesystem::path map;
};

// The launch of the real game to its garden, and its memory there, each in a process of its own, against a
// bare window's.
void MeasureLaunch(const BenchSaves& saves);
// Every scene, panel and dialog, each frame drawn: the longest frame, the peak memory after them all, and
// the heap's growth over many more changes of scene.
void MeasureScenes(const BenchSaves& saves);
// Frames in the garden, at the merge table and on the map, drawn, against bare SDL's; and the logic alone.
void MeasureGameFrames(const BenchSaves& saves);
// The garden of the late save in the game's own window, left alone, in cores, against a bare window drawing
// the swarm at the pace that the game keeps where the display sets none.
void MeasureIdleGarden(const BenchSaves& saves);
// Building the text of the garden's save.
void MeasureSaveText(const BenchSaves& saves);
// How much faster than real time a play script runs in a new garden.
void MeasurePlaytestSpeed();

}  // namespace Quillmere
