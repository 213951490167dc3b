/*
 * Writes the sheets of every figure into the folder given, and stops with 1 at the first error.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "FigureSheet.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    CLI::App app("Renders a labelled sheet of each cut-out figure in each of its clips.");
    app.add_option("--output", folder, "The folder for the sheets")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        // Built inside the try, so that an error while the engine starts is printed too.
        Quillmere::FigureSheet sheet;
        for (const std::string& figure : sheet.Figures()) sheet.Render(figure, folder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
