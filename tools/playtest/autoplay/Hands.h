#pragma once

#include <deque>
#include <fstream>
#include <functional>

#include "Sight.h"

namespace Quillmere {

// The player's fingers, and its eyes. Every move is a line of script that the interpreter carries out, so
// that nothing is done to the game but what a finger, the clock or a relaunch could do. What the player knows
// it reads from the game's services, as it would read the screen, and never changes.
class Hands {
public:
    // Carries out one line of script; false when it failed. An exception in the game throws.
    using Perform = std::function<bool(const std::string& line)>;

    Hands(Playthrough& play, Perform perform);

    Sight Look() const { return Sight(_play); }
    // What the game knows, to be read only.
    const GlobalLogicInstaller& Game() const { return _play.Services(); }
    std::string CurrentScene() const { return Look().CurrentScene(); }
    bool IsShown(std::string_view target) const;
    bool IsShownAndEnabled(std::string_view target) const;
    // The device's wall clock.
    DateTime Clock() const { return _play.Device().clock.UtcNow(); }

    // What can be touched, and what is written, on a scene's own nodes.
    std::vector<Sight::Target> TargetsIn(std::string_view scene) const;
    std::vector<std::string> TextsIn(std::string_view scene) const;
    // What can be touched under a shown node of that name.
    std::vector<Sight::Target> TargetsWithin(std::string_view nodeName) const;
    bool IsUp(std::string_view scene) const;

    // Each is false, and does nothing, when its target is not on the screen.
    bool Tap(std::string_view target);
    bool Drag(std::string_view from, std::string_view to);
    bool Wait(double seconds);
    bool Away(double seconds);
    bool Relaunch(double seconds);
    // Taps the way out of what is open until the garden is up.
    bool Settle();
    // Goes to the scene through the HUD's buttons: GardenScene, HiveScene or OverworldScene.
    bool GoTo(std::string_view scene);
    // Goes to the scene, when one is given, and drags the view until the target is well on the screen.
    bool Bring(std::string_view target, std::string_view scene = {});

    // The lines carried out last, to replay what led to a fault.
    const std::deque<std::string>& Recent() const { return _recent; }
    int Moves() const { return _moves; }
    // Writes every line from now on, so that the run replays as a script.
    void Record(std::filesystem::path script);

private:
    bool Do(std::string line);

    Playthrough& _play;
    Perform _perform;
    std::deque<std::string> _recent;
    int _moves = 0;
    std::ofstream _record;
};

}  // namespace Quillmere
