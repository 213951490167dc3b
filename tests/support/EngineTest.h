#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "support/ScriptedRandom.h"

namespace Quillmere {

// An engine on a simulated 1920x1080 device. It sees the built assets, and over them whatever the test
// writes into `assets`. An exception in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    void RunFrames(int count);
    void RunSeconds(double seconds);

    // Writes the elements into a scene file of that name, opens it and runs that frame.
    Scene& Open(std::string_view elements, const std::string& name = "Test");
    void WriteScene(const std::string& name, std::string_view elements);
    // Why such a scene does not load; empty if it does. Its elements start on line 1.
    std::string LoadError(std::string_view elements);

    Node& NodeNamed(std::string_view name);
    template <class T>
    T& ComponentOf(std::string_view nodeName) {
        return *Handle<T>(NodeNamed(nodeName).Get<T>());
    }

    // Each queues its events and runs a frame.
    void Touch(FingerInput::Phase phase, glm::vec2 position, int finger = 0);
    void Tap(glm::vec2 position);
    void Tap(std::string_view nodeName) { Tap(NodeNamed(nodeName).WorldRect().Centre()); }

    // The texts of that kind logged since the last call.
    std::vector<std::string> TakeLogged(LogType type);

    SimulatedPlatform device;
    ScriptedRandom random;
    DiskFolder builtAssets{AssetsFolderPath()};
    MemoryFolder assets{&builtAssets};
    MemoryFolder storage;
    SdlCodecs codecs;
    SimulatedGraphics graphics;
    Log log;

private:
    std::vector<LogMessage> _logged;
    Subscription _logging;
    int _badScenes = 0;

protected:
    Engine engine{device.With(random, assets, storage, codecs, graphics), log};
};

}  // namespace Quillmere
