/*
 * Groups the tints of the expedition views in one plain struct, and describes its fields to
 * Boost.Describe so that generic code can walk them by name.
 */
#pragma once

#include <boost/describe.hpp>

#include "engine/base/Color.h"

namespace Quillmere {

// What the expedition panels and the map's status list are tinted with.
struct ExpeditionColours {
    // Only these two start out as visible colours.
    Color AbleToStart{0, 1, 0, 1};
    Color UnableToStart{1, 0, 0, 1};
    Color InProgress;
    Color ProgressBarEmpty;
    Color ProgressBarNormal{0, 0, 0, 0};
    Color ProgressBarBonus{0, 0, 0, 0};
    Color ProgressBarBorderColour{0, 0, 0, 0};
    Color ProgressPowerBonusColor{0, 0, 0, 0};
    Color ExpeditionSiteBG{0, 0, 0, 0};
    Color ExpeditionStoryBG{0, 0, 0, 0};
};
// A field missing from this list is invisible to such code.
BOOST_DESCRIBE_STRUCT(ExpeditionColours, (),
                      (AbleToStart, UnableToStart, InProgress, ProgressBarEmpty, ProgressBarNormal,
                       ProgressBarBonus, ProgressBarBorderColour, ProgressPowerBonusColor, ExpeditionSiteBG,
                       ExpeditionStoryBG))

}  // namespace Quillmere
