/*
 * Steps a simulated clock and the engine together, one fixed frame at a time, so a test decides
 * when a load, a touch or a timer gets its turn. Scene helpers write XML into the in-memory assets
 * before asking the engine for it. Log messages are gathered from construction on, and those still
 * held at the end are judged in TearDown.
 */
#include "support/EngineTest.h"

#include "engine/input/PointerRouter.h"

namespace Quillmere {

// `_logged` is declared before `_logging`, and `engine` after both, so messages from the engine's
// own construction are caught too.
EngineTest::EngineTest()
    : _logging(log.OnMessage.Subscribe([this](const LogMessage& message) { _logged.push_back(message); })) {
    engine.SetScreen({{1920, 1080}});
}

void EngineTest::TearDown() {
    // Shutdown comes before the check, so an exception logged while shutting down also fails the
    // test.
    engine.Shutdown();
    for (const LogMessage& message : _logged) {
        if (message.type == LogType::Exception) ADD_FAILURE() << ToString(message);
    }
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        device.clock.Advance(SimulatedPlatform::FRAME);
        engine.RunFrame(static_cast<float>(TotalSeconds(SimulatedPlatform::FRAME)));
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame, so a span under half a frame runs none.
    RunFrames(static_cast<int>(std::round(seconds / TotalSeconds(SimulatedPlatform::FRAME))));
}

Scene& EngineTest::Open(std::string_view elements, const std::string& name) {
    WriteScene(name, elements);
    engine.Scenes().OpenAsync(name, SceneManager::Mode::Additive);
    RunFrames(1);
    return *Handle<Scene>(engine.Scenes().FindScene(name));
}

void EngineTest::WriteScene(const std::string& name, std::string_view elements) {
    assets.Write(fmt::format("Scenes/{}.xml", name),
                 fmt::format("<Scene name='{}'>{}</Scene>", name, elements));
}

std::string EngineTest::LoadError(std::string_view elements) {
    // Numbered names, Bad1 then Bad2, keep one call's scene apart from the next one's.
    const std::string name = fmt::format("Bad{}", ++_badScenes);
    std::string error;
    WriteScene(name, elements);
    engine.Scenes().LoadAsync(name, [&](const SceneManager::LoadResult& result) { error = result.error; });
    RunFrames(1);
    return error;
}

Node& EngineTest::NodeNamed(std::string_view name) {
    if (Node* node = engine.Scenes().FindNode(name)) return *node;
    throw Error("No node is named {}.", name);
}

void EngineTest::Touch(FingerInput::Phase phase, glm::vec2 position, int finger) {
    engine.Pointers().Push(FingerInput{phase, finger, position});
    RunFrames(1);
}

void EngineTest::Tap(glm::vec2 position) {
    Touch(FingerInput::Phase::Down, position);
    // Touch runs a frame each time, so press and release fall in different frames.
    Touch(FingerInput::Phase::Up, position);
}

std::vector<std::string> EngineTest::TakeLogged(LogType type) {
    std::vector<std::string> texts;
    // Collects and removes in one pass. Messages of other types stay, so an exception not asked
    // for still reaches TearDown.
    std::erase_if(_logged, [&](const LogMessage& message) {
        if (message.type == type) texts.push_back(message.text);
        return message.type == type;
    });
    return texts;
}

}  // namespace Quillmere
