#pragma once

#include <functional>

#include "engine/base/Event.h"

namespace Quillmere {

struct GlobalLogicInstaller;
struct PlayerSaveData;

// Restores every service from the save, gathers them into it, and restarts them; each in a fixed order that
// the services rely on.
class PlayerState {
public:
    explicit PlayerState(GlobalLogicInstaller& services) : _services(services) {}

    // An error leaves the services before it set up and the rest not.
    void LoadState();
    // Writes nothing unless a load has gone through, so that half a game never replaces a whole one.
    void SaveState();
    void Restart();
    // The record that a save would write now.
    PlayerSaveData GatherSaveData() const;

    void CheckShouldGiveResetCompensation();

    bool HasLoaded() const { return _hasLoaded; }
    // Runs the handler at once if loaded; otherwise at the end of this load and of every later one.
    void AddLoadListener(std::function<void()> loadHandler);

private:
    GlobalLogicInstaller& _services;
    Event<> _onLoadComplete;
    std::vector<Subscription> _loadListeners;
    bool _hasLoaded = false;
    bool _shouldGiveResetCompensation = false;
};

}  // namespace Quillmere
