/*
 * Opens the shipped scenes one after another in a running game and tries the shipped templates in
 * them. SceneReferences gathers the scenes from the configuration by reflection, and ForEachScene
 * shows each one to the test, opening it for the visit if it is not up. The tests compare that
 * list with the scene files, look at canvas orders, and make the templates under the scenes'
 * roots.
 */
#include <boost/mp11/algorithm.hpp>

#include "engine/ui/Dropdown.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

struct ShippedAssets : ShippedGameTest {
    // The core scene's, and those of every list, the developers' scenes included.
    std::vector<std::string> SceneReferences() {
        std::vector<std::string> references{CORE_SCENE_NAME};
        using Lists = boost::describe::describe_members<SceneCollection, boost::describe::mod_public>;
        // Walks the public members of SceneCollection by reflection, so a list added there is
        // covered without a change here.
        boost::mp11::mp_for_each<Lists>([&](auto list) {
            for (const SceneInfo& scene : game.Services().config.sceneCollection.*list.pointer) {
                // ForEachScene looks a scene up by the last part of its reference, so
                // "Panels/ExpeditionStartPanel" must be listed as "ExpeditionStartPanel".
                EXPECT_EQ(scene.SceneName, std::filesystem::path(scene.SceneReference).filename());
                references.push_back(scene.SceneReference);
            }
        });
        return references;
    }

    // A scene that is not up already is unloaded before it starts, since nobody has set it up.
    void ForEachScene(const std::function<void(Scene&)>& visit) {
        SceneManager& scenes = engine.Scenes();
        for (const std::string& reference : SceneReferences()) {
            SCOPED_TRACE(reference);
            const std::string name = std::filesystem::path(reference).filename();
            if (Scene* running = scenes.FindScene(name)) {
                visit(*running);
                continue;
            }
            scenes.OpenAsync(reference, SceneManager::Mode::Additive, [&](bool success) {
                // A failed assertion leaves just this callback, so the loop still goes on to the
                // next scene.
                ASSERT_TRUE(success);
                visit(*scenes.FindScene(name));
                scenes.UnloadAsync(name);
            });
            RunFrames(2);
            EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
        }
    }
};

// The error dialog and its blocker take 100 and 99. A dropdown's list is gone at the next touch.
void ExpectCanvasesBelowTheErrorDialog(const Node& root) {
    for (const Canvas* canvas : root.FindAll<Canvas>()) {
        if (canvas->GetNode().FindAbove<Dropdown>()) continue;
        EXPECT_LT(canvas->SortingOrder(), 99) << canvas->GetNode().Name();
    }
}

TEST_F(ShippedAssets, EverySceneFileIsRegisteredOnce) {
    std::vector<std::string> registered;
    for (const std::string& reference : SceneReferences())
        registered.push_back(fmt::format("Assets/Scenes/{}.xml", reference));
    // The comparison counts repeats, so it fails for a file in no list, a listed scene without a
    // file, and a scene listed twice.
    EXPECT_THAT(engine.Assets().List("Assets/Scenes"), testing::UnorderedElementsAreArray(registered));
}

TEST_F(ShippedAssets, EverySceneLoadsAndIsInjected) {
    ForEachScene([](Scene& scene) { ExpectCanvasesBelowTheErrorDialog(scene.Root()); });
}

// A template may need what only one scene's installer offers.
TEST_F(ShippedAssets, EveryTemplateCanBeMadeInSomeScene) {
    std::map<std::string, std::string> lastErrors;
    // Enters the template with an empty error, so it counts as failed until some scene makes it.
    for (const std::string& address : engine.Assets().List("Assets/Templates")) lastErrors[address];
    ASSERT_FALSE(lastErrors.empty());

    ForEachScene([&](Scene& scene) {
        // Takes the failures so far and leaves the map empty; those that fail again are put back
        // below. A template thus drops out at the first scene that can make it.
        for (const auto& [address, lastError] : std::exchange(lastErrors, {})) {
            try {
                Node& made =
                    engine.Assets().Get<Template>(address).Instantiate(scene.Root(), scene.GetScope());
                ExpectCanvasesBelowTheErrorDialog(made);
                made.Destroy();
            } catch (const Error& error) {
                lastErrors[address] = error.what();
            }
        }
    });
    EXPECT_THAT(lastErrors, testing::IsEmpty());
}

}  // namespace
}  // namespace Quillmere
