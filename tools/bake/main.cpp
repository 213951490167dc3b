/*
 * Turns the command line into paths for a Bakery, runs it and reports the outcome as an exit code.
 * Contact sheets come after the bake, and only when a folder for them was given. An exception from
 * either step prints its message to stderr and gives 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Bakery.h"

int main(int argc, char** argv) {
    using Quillmere::Bake::Bakery;

    Bakery::Paths paths;
    Quillmere::Bake::Path sheets;
    CLI::App app("Copies the game's data and renders its pictures.");
    app.add_option("--sources", paths.sources, "The assets folder")->required();
    app.add_option("--font", paths.font, "The game's font")->required();
    app.add_option("--output", paths.output, "The folder that the game reads")->required();
    app.add_option("--cache", paths.cache, "A folder for what the next bake needs to know")->required();
    app.add_option("--contact-sheets", sheets, "A folder for a labelled sheet of each family of pictures");
    // This macro returns from main itself on a parse error or a request for help, so the bake
    // never starts without its required folders.
    CLI11_PARSE(app, argc, argv);

    try {
        Bakery bakery(paths);
        const auto rendered = bakery.Run();
        if (!rendered.empty()) fmt::print("Rendered {} picture(s)\n", rendered.size());
        if (!sheets.empty()) bakery.RenderContactSheets(sheets);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
