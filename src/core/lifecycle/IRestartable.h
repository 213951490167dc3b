#pragma once

namespace Quillmere {

// A service that can drop its state and its listeners, so that the next start-up can set it up afresh.
class IRestartable {
public:
    virtual ~IRestartable() = default;

    // Also called when start-up failed before this service was set up.
    virtual void Restart() = 0;
};

}  // namespace Quillmere
