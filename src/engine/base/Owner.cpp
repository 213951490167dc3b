#include "engine/base/Owner.h"

namespace Quillmere {

void Owner::End() {
    if (!std::exchange(*_alive, false)) return;
    _subscriptions.clear();
    _onEnd.Raise();
    _onEnd.Clear();
}

void Owner::Renew() {
    End();
    _alive = std::make_shared<bool>(true);
}

void Owner::Keep(Subscription subscription) {
    if (!IsAlive()) return;
    // Long-lived owners listen to many short-lived events; sweep out the dead ones before growing.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.IsActive(); });
    }
    _subscriptions.push_back(std::move(subscription));
}

}  // namespace Quillmere
