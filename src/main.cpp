/*
 * Starts the desktop game, steps frames until the loop ends, and turns an exception into a console
 * message and exit code 1.
 */
#include <iostream>

#include "core/wiring/Game.h"
#include "engine/FrameLoop.h"
#include "engine/platform/desktop/Desktop.h"
#include "engine/platform/desktop/InstanceLock.h"

using namespace Quillmere;

int main() try {
    const std::filesystem::path saveFolder = PersistentFolderPath();
    // Declared before the log, desktop, engine and game, so it is destroyed after them and the
    // save folder stays claimed during shutdown.
    const InstanceLock lock(saveFolder);
    if (!lock.IsAcquired()) throw Error("The game is already running.");

    Log log;
    const Subscription console =
        log.OnMessage.Subscribe([](const LogMessage& message) { std::cerr << ToString(message) << '\n'; });
    Desktop desktop("Quillmere", saveFolder, log);
    Engine engine(desktop.GetPlatform(), log);
    const Game game(engine);

    for (FrameLoop loop(engine, desktop.GetWindow()); loop.Step();) desktop.Update(engine.IsPaused());
    // An exception just before closing still reaches the console and the crash reports.
    log.DeliverAll();
} catch (const std::exception& error) {
    std::cerr << "Quillmere: " << error.what() << '\n';
    return 1;
}
