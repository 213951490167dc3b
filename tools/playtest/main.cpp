/*
 * Runs the game from a script or, when none is given, from standard input. Command-line values
 * become launch options, and an interpreter then drives the launched playthrough. The exit code is
 * 0 for a run that finishes and 1 for one an exception ends.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "Interpreter.h"
#include "core/time/DateTimeExtensions.h"
#include "engine/platform/desktop/TemporaryFolder.h"

using namespace Quillmere;

namespace {

int Play(const Playthrough::Options& options, const std::filesystem::path& script) {
    Playthrough play(options);
    Interpreter interpreter(play);
    play.Launch();
    if (script.empty()) {
        interpreter.Converse(std::cin);
        return 0;
    }

    // The playthrough is declared outside this block, so its screen can still be saved in the
    // handler. Other exceptions go on to main, which prints them without a screenshot.
    try {
        interpreter.RunScript(script);
        return 0;
    } catch (const FileError& failure) {
        // The stem drops folder and extension: runs/tea.txt gives tea-failure.png.
        const std::string screenshot = script.stem().string() + "-failure.png";
        std::cerr << failure.what() << "\nThe screen is saved as " << screenshot << '\n';
        play.SaveScreenshot(screenshot);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Declared before the options and the call to Play, so the folder object outlives the
    // playthrough.
    const TemporaryFolder freshSaveDir;
    Playthrough::Options options{.saveDir = freshSaveDir.Path()};
    // Holds the default until parsing, then is converted back into the options.
    std::int64_t clock = DateTimeExtensions::ToUnixTimestamp(VirtualClock().UtcNow());
    std::array<int, 2> size{options.size.x, options.size.y};
    std::filesystem::path script;

    CLI::App app("Plays Quillmere from a script, or from standard input. See docs/playtest.md.");
    app.add_option("--save-dir", options.saveDir, "The save folder; by default a fresh temporary one");
    app.add_option("--data-dir", options.dataDir, "Files to use in place of the built assets")
        ->check(CLI::ExistingDirectory);
    app.add_option("--clock", clock, "The date at launch, in Unix seconds")->capture_default_str();
    app.add_option("--seed", options.seed, "The random source's seed")->capture_default_str();
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    app.add_option("script", script, "The script to run")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    options.clock = DateTimeExtensions::ToDateTime(clock);
    options.size = {size[0], size[1]};
    return Play(options, script);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
