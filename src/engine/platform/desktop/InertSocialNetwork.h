#pragma once

#include "engine/platform/Devices.h"

namespace Quillmere {

// The desktop has no social network: this one is ready as soon as it is asked, and tells nobody.
class InertSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onComplete) override {
        _initialized = true;
        onComplete();
    }
    void ActivateApp() override {}

private:
    bool _initialized = false;
};

}  // namespace Quillmere
