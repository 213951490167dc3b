// Feeds the engine malformed files, to show that they give errors and never crash:
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/bin/fuzz -jobs=4 -max_total_time=600 CORPUS assets/Scenes assets/Animations/Bees
//
// What the bytes are is read from their start: a scene (`<Scene`), a skeleton (`<Skeleton`), or else a
// dialogue script, so the shipped files serve as seeds as they stand. A finding is a crash, a sanitizer's
// report or a hang; the errors that malformed files give are logged and go unseen.
#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"
#include "engine/dialogue/DialogueRunner.h"
#include "engine/platform/Random.h"
#include "engine/platform/desktop/DiskFolder.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/platform/desktop/SdlCodecs.h"
#include "engine/platform/simulated/MemoryFolder.h"
#include "engine/platform/simulated/SimulatedPlatform.h"
#include "engine/scene/SceneManager.h"

using namespace Quillmere;

namespace {

constexpr int FRAMES = 30;

Routine Pause(float seconds) {
    co_await Seconds(seconds);
}

// The name that a scene file gives itself, so that it is looked for under that name.
std::string SceneName(std::string_view text) {
    const std::string_view key = "name=\"";
    const std::size_t start = text.find(key);
    if (start == std::string_view::npos) return "Fuzz";
    const std::string_view rest = text.substr(start + key.size());
    const std::string_view name = rest.substr(0, rest.find('"'));
    const bool isPlain =
        !name.empty() && name.size() < 64 &&
        std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    return isPlain ? std::string(name) : "Fuzz";
}

class Trial {
public:
    Trial() { _engine.SetScreen({{1920, 1080}}); }
    ~Trial() { _engine.Shutdown(); }

    void Open(const std::string& name, std::string_view scene) {
        _assets.Write(fmt::format("Scenes/{}.xml", name), std::string(scene));
        _engine.Scenes().OpenAsync(name, SceneManager::Mode::Additive);
        RunFrames(1);
    }
    void Write(const std::string& path, std::string_view text) { _assets.Write(path, std::string(text)); }

    void PlayDialogue() {
        Node* node = _engine.Scenes().FindNode("Runner");
        DialogueRunner* runner = node ? node->Get<DialogueRunner>() : nullptr;
        if (!runner) return;
        runner->AddCommand("Place", [](const std::string&, float, std::optional<std::string>, bool) {}, true);
        runner->AddCommand("Hold", &Pause);
        runner->AddFunction("Name", [] { return "Bea"; });
        runner->SetView([](const std::string&, std::function<void()> goOn) { goOn(); });
        (void)runner->Check();
        if (const auto* project = _engine.Assets().Find<DialogueProject>("Assets/Dialogue")) {
            for (const auto& [name, dialogue] : project->nodes) runner->StartDialogue(name);
        }
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            _device.clock.Advance(SimulatedPlatform::FRAME);
            _engine.RunFrame(static_cast<float>(TotalSeconds(SimulatedPlatform::FRAME)));
        }
    }

    void Close(const std::string& name) {
        _engine.Scenes().UnloadAsync(name);
        RunFrames(2);
    }

private:
    static inline DiskFolder _built{AssetsFolderPath()};
    static inline SdlCodecs _codecs;

    SimulatedPlatform _device;
    SeededRandom _random{1};
    MemoryFolder _assets{&_built};
    MemoryFolder _storage;
    SimulatedGraphics _graphics;
    Log _log;
    Engine _engine{_device.With(_random, _assets, _storage, _codecs, _graphics), _log};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string name = "Fuzz";
    // Malformed files are errors, which the engine logs; only a crash or a hang counts as a finding.
    try {
        Trial trial;
        if (text.starts_with("<Scene")) {
            name = SceneName(text);
            trial.Open(name, text);
        } else if (text.starts_with("<Skeleton")) {
            trial.Write("Animations/Fuzz.xml", text);
            trial.Open(
                name,
                "<Scene name='Fuzz'><Skeleton data='Fuzz'/><Canvas><Skeleton data='Fuzz'/></Canvas></Scene>");
        } else {
            trial.Write("Dialogue/Fuzz.txt", text);
            trial.Open(name, "<Scene name='Fuzz'><Node name='Runner'><DialogueRunner/></Node></Scene>");
            trial.PlayDialogue();
        }
        trial.RunFrames(FRAMES);
        trial.Close(name);
    } catch (const std::exception&) {
    }
    return 0;
}
