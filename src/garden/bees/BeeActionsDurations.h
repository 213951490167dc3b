/*
 * Holds the tunable lengths of the bees' actions, with defaults, and derives from them the two
 * delays after which a plant reacts. The description at the end names the fields for code that
 * walks them through Boost.Describe.
 */
#pragma once

#include <boost/describe.hpp>

namespace Quillmere {

// How long the bees take over what they do, in seconds. A harvest lasts its travel and its action together.
struct BeeActionsDurations {
    // Shared by both delays and, being a static constant, neither stored in an instance nor listed
    // in the description below.
    static constexpr float LANDING_DURATION = 0.7f;

    float Nurture_TravelToTargetDuration = 1;
    float Harvest_TravelToTargetDuration = 1;
    float Harvest_PerformActionDuration = 2;
    float IdleForage_TravelToTargetDuration = 2;
    float IdleForage_PerformActionDuration = 3;
    float IdleForage_ReturnFromTargetDuration = 3;
    float IdleForage_Cooldown = 50;
    float IdleInteract_TravelToTargetDuration = 2;
    float IdleInteract_PerformActionDuration = 3;
    // A count of loops, not seconds, as is the one for hanging at the hive.
    int IdleInteract_ActionLoops = 2;
    float IdleInspect_TravelToTargetDuration = 2;
    float IdleInspect_PerformActionDuration = 3;
    float IdleHiveHang_TravelToTargetDuration = 2;
    float IdleHiveHang_PerformActionDuration = 3;
    int IdleHiveHang_ActionLoops = 2;
    // A speed and not a duration, so a greater number means a shorter trip.
    float ExpeditionTravelSpeed = 0.5f;

    // From the start of the task until the plant feels the bee.
    float NurtureAnimationsDelay() const { return Nurture_TravelToTargetDuration + LANDING_DURATION; }
    // With the defaults this is 1 + 0.7 = 1.7 seconds, within the harvest's 1 + 2 = 3.
    float HarvestAnimationsDelay() const { return Harvest_TravelToTargetDuration + LANDING_DURATION; }
};
// A field that is added above but not here still compiles, yet stays unseen by code that goes
// through the description.
BOOST_DESCRIBE_STRUCT(BeeActionsDurations, (),
                      (Nurture_TravelToTargetDuration, Harvest_TravelToTargetDuration,
                       Harvest_PerformActionDuration, IdleForage_TravelToTargetDuration,
                       IdleForage_PerformActionDuration, IdleForage_ReturnFromTargetDuration,
                       IdleForage_Cooldown, IdleInteract_TravelToTargetDuration,
                       IdleInteract_PerformActionDuration, IdleInteract_ActionLoops,
                       IdleInspect_TravelToTargetDuration, IdleInspect_PerformActionDuration,
                       IdleHiveHang_TravelToTargetDuration, IdleHiveHang_PerformActionDuration,
                       IdleHiveHang_ActionLoops, ExpeditionTravelSpeed))

}  // namespace Quillmere
