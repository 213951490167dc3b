/*
 * Runs a fixed list of scene changes, forward by name or back to the previous scene, and logs the
 * outcome of each with the time. Run asks for the changes and Report writes the line once the
 * scene loader calls back.
 */
#include "hud/devtools/TestStartup.h"

#include "engine/Engine.h"
#include "shell/scenes/SceneLoader.h"

namespace Quillmere {
namespace {

constexpr const char* SWITCH_1 = "{0} Scene switch 1 success: {1}";
constexpr const char* SWITCH_2 = "{0} Scene switch 2 success: {1}";
constexpr const char* BACK_TO_1 = "{0} Scene switch back to 1 success: {1}";
constexpr const char* BACK_TO_0 = "{0} Scene switch back to 0 success: {1}";
constexpr const char* BACK_TO_ANY = "{0} Scene switch back to ? success: {1}";

}  // namespace

void TestStartup::Report(const char* text, bool success) const {
    // The text is chosen at run time, so fmt::runtime is needed in place of a format string
    // checked at compile time.
    GetLog().Info("{}", fmt::format(fmt::runtime(text), GetEngine().Time().elapsed, success));
}

Routine TestStartup::Run() {
    struct Change {
        const char* scene;  // none for the way back
        const char* text;
    };
    // Order matters, since each way back depends on the changes before it. ExampleScene2 is asked
    // for three times running on purpose of the list, followed by four steps back.
    static constexpr std::array<Change, 10> CHANGES{{{"ExampleScene1", SWITCH_1},
                                                     {"ExampleScene2", SWITCH_2},
                                                     {nullptr, BACK_TO_1},
                                                     {"ExampleScene2", SWITCH_2},
                                                     {"ExampleScene2", SWITCH_2},
                                                     {"ExampleScene2", SWITCH_2},
                                                     {nullptr, BACK_TO_1},
                                                     {nullptr, BACK_TO_0},
                                                     {nullptr, BACK_TO_ANY},
                                                     {nullptr, BACK_TO_ANY}}};
    co_await NextFrame();
    for (std::size_t i = 0; i < CHANGES.size(); ++i) {
        // The pause separates requests and doesn't wait for their outcome. Ten changes have nine
        // pauses, so the last is asked for about nine seconds after the first.
        if (i > 0) co_await Seconds(1);
        const Change change = CHANGES[i];
        // The text is captured by value because the answer may come after the loop has moved on to
        // another change.
        const auto report = Bind([this, text = change.text](bool success) { Report(text, success); });
        if (change.scene)
            _sceneLoader->NavigateToSceneAsync(change.scene, report);
        else
            _sceneLoader->NavigateToPreviousSceneAsync(report);
    }
}

}  // namespace Quillmere
