#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Bakery.h"

int main(int argc, char** argv) {
    using Quillmere::Bake::Bakery;

    Bakery::Paths paths;
    CLI::App app("Copies the game's data and renders its pictures.");
    app.add_option("--sources", paths.sources, "The assets folder")->required();
    app.add_option("--font", paths.font, "The game's font")->required();
    app.add_option("--output", paths.output, "The folder that the game reads")->required();
    app.add_option("--cache", paths.cache, "A folder for what the next bake needs to know")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        const auto rendered = Bakery(paths).Run();
        if (!rendered.empty()) fmt::print("Rendered {} picture(s)\n", rendered.size());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
