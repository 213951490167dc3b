#pragma once

#include <functional>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace Quillmere {

// Gives something back (a dialog hold, an input blocker) exactly once, however its holder ends.
// It does nothing once its issuer's lifetime is over, which is how a restart voids every guard.
class [[nodiscard]] Guard {
public:
    Guard() = default;
    Guard(Owner& issuer, Log& log, std::function<void()> giveBack)
        : _issuer(&issuer), _log(&log), _giveBack(std::move(giveBack)) {}
    Guard(Guard&& other) noexcept { *this = std::move(other); }
    Guard& operator=(Guard&& other) noexcept {
        if (this != &other) {
            Release();
            _issuer = std::exchange(other._issuer, {});
            _log = other._log;
            _giveBack = std::move(other._giveBack);
        }
        return *this;
    }
    ~Guard() { Release(); }

    bool IsHeld() const { return static_cast<bool>(_issuer); }
    void Release() {
        if (std::exchange(_issuer, {})) _log->Catching(std::exchange(_giveBack, {}));
    }

private:
    Handle<Owner> _issuer;
    Log* _log = nullptr;
    std::function<void()> _giveBack;
};

}  // namespace Quillmere
