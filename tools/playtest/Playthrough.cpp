/*
 * Runs the game without a window, frame by frame on a virtual clock, and gathers its sounds,
 * warnings and exceptions. The device, storage, log and happenings belong to the Playthrough and
 * outlast a launch, while the engine and game live in _run, which Launch replaces. Launch must
 * therefore come before anything that uses GetEngine, and references into the engine end with the
 * next launch.
 */
#include "Playthrough.h"

#include <iostream>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/desktop/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int PATIENCE = 60 * FRAMES_PER_SECOND;

}  // namespace

void Playthrough::Storage::Write(std::string_view name, std::string_view bytes) {
    // A full disk still gets the first half, 50 of 101 bytes, before the error, as in a write cut
    // short.
    DiskFolder::Write(name, isFull ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (isFull) throw Error("Cannot write {}: No space left on device", PathOf(name));
}

Playthrough::Run::Run(Playthrough& owner, std::uint64_t seed)
    : random(seed),
      graphics(owner._options.size),
      engine(owner._device.With(random, owner._assets, owner._storage, owner._codecs, graphics), owner._log),
      sounds(engine.Mixer().OnStarted.Subscribe(
          [&owner](const std::string& path) { owner._happened.sounds.push_back(path); })) {
    engine.SetScreen({owner._options.size});
    if (owner._options.readsPicturesAside) engine.GetRenderer().ReadPicturesAside();
}

// The data files go into the memory folder laid over the built assets. No game exists yet.
Playthrough::Playthrough(const Options& options)
    : _options(options),
      _device{.clock = VirtualClock(options.clock)},
      _builtAssets(AssetsFolderPath()),
      _storage(options.saveDir),
      _logging(_log.OnMessage.Subscribe(this, &Playthrough::HandleLogMessage)) {
    if (options.resolvesTracesAside) _log.ResolveTracesAside();
    if (options.dataDir.empty()) return;
    const DiskFolder data(options.dataDir);
    for (const std::string& name : data.List("")) _assets.Write(name, data.Read(name).value());
}

void Playthrough::Launch() {
    _run.reset();
    // A continued game gets rolls of its own, or it would be dealt the entity IDs that its save already
    // holds.
    const auto save = _storage.Read(SaveManager::SAVE_FILE_NAME);
    // The same seed and save bytes give the same rolls in the same build; the unsigned sum may
    // wrap harmlessly.
    _run.emplace(*this, _options.seed + (save ? std::hash<std::string>()(*save) : 0));
    ++_launches;
    _isLaunching = true;
    const bool isReady = RunUntil([this] { return IsReadyToPlay(); });
    _isLaunching = false;
    if (!isReady) throw Error("The game did not finish starting.");
}

void Playthrough::RunFrames(int count) {
    if (GetEngine().IsPaused()) throw Error("No frames run while the game is in the background.");
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame sees its new time. A frameRunner has to call the
        // frame it is given, or time passes without one.
        _device.clock.Advance(SimulatedPlatform::FRAME);
        const auto frame = [this] { GetEngine().RunFrame(1.0f / FRAMES_PER_SECOND); };
        frameRunner && !_isLaunching ? frameRunner(frame) : frame();
    }
}

void Playthrough::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::round(seconds * FRAMES_PER_SECOND)));
}

bool Playthrough::RunUntil(const std::function<bool()>& condition) {
    // Checked before each of up to 3600 frames and once after the last, so a condition already
    // true costs no frame.
    for (int frame = 0; frame < PATIENCE; ++frame) {
        if (condition()) return true;
        RunFrames(1);
    }
    return condition();
}

void Playthrough::SaveScreenshot(const std::filesystem::path& file) {
    GetEngine().GetRenderer().DrawWhole();
    // The absolute path gives a bare file name a parent folder, the working directory.
    DiskFolder(std::filesystem::absolute(file).parent_path())
        .Write(file.filename().string(), _codecs.EncodePng(_run->graphics.ReadPixels()));
}

void Playthrough::HandleLogMessage(const LogMessage& message) {
    std::cerr << ToString(message) << '\n';
    if (message.type == LogType::Info) return;
    if (message.type != LogType::Exception) return _happened.warnings.push_back(message.text);
    // Recorded before the event, so listeners already find it in _happened.
    _happened.exceptions.push_back(message.text);
    OnException.Raise(message.text);
}

bool Playthrough::IsReadyToPlay() {
    // An error dialog counts as ready too, so a start that ends in one does not wait out RunUntil.
    return std::ranges::any_of(
        std::array{"GardenScene", "CutsceneScene", ModalDialogType::Error},
        [this](const char* name) { return GetEngine().Scenes().FindScene(name) != nullptr; });
}

}  // namespace Quillmere
