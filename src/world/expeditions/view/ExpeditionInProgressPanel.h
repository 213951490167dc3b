#pragma once

#include "engine/ui/Button.h"
#include "world/expeditions/view/ExpeditionPanelViewBase.h"

namespace Quillmere {

class Timer;

// The countdown of an expedition that is out, with its bees and the hurry that pays hard currency for the
// rest of the wait. A hurry brings up the result at once.
class ExpeditionInProgressPanel final : public ExpeditionPanelViewBase {
public:
    void HurryExpedition();

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;
    void OnDestroy() override;
    void OnTimerElapsed();
    int HurryPrice() const;
    Routine ShowResult();

    Handle<Button> _hurryButton;
    Handle<Node> _paidHurryHolder;
    Handle<Node> _freeHurryHolder;
    Handle<Node> _hurryCostHolder;
    Handle<ItemPortraitDisplay> _hurryCostPortrait;
    Handle<Text> _remainingTimeText;
    std::shared_ptr<Quillmere::Timer> _timer;
    Subscription _timerElapsed;
    bool _isHurrying = false;
};

}  // namespace Quillmere
