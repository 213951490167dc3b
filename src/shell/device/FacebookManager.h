#pragma once

#include "engine/base/Owner.h"
#include "engine/platform/Devices.h"

namespace Quillmere::inline Facebook {

// Starts the social network's kit and tells it that the game is being played.
class FacebookManager final : private Owner {
public:
    explicit FacebookManager(SocialNetwork& network) : _network(network) {}

    void Initialize() {
        if (_network.IsInitialized()) return _network.ActivateApp();
        _network.Initialize(Bind([this] { _network.ActivateApp(); }));
    }

private:
    SocialNetwork& _network;
};

}  // namespace Quillmere::inline Facebook
