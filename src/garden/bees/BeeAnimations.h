/*
 * Stores lists of clip names for eight actions, each split into the same six phases: start,
 * travel, perform, return, end and final. It has no logic; the description at the end makes the 48
 * lists reachable by name through Boost.Describe.
 */
#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillmere {

// The clips that a bee picks from in each phase of each action. An empty list shows nothing, and a bee
// without a travel or return clip does not move.
struct BeeAnimations {
    using Clips = std::vector<std::string>;

    // Every list starts out empty, so a default record holds no clip for any action.
    Clips ExpeditionStart, ExpeditionTravel, ExpeditionPerform, ExpeditionReturn, ExpeditionEnd,
        ExpeditionFinal;
    Clips HarvestStart, HarvestTravel, HarvestPerform, HarvestReturn, HarvestEnd, HarvestFinal;
    Clips NurtureStart, NurtureTravel, NurturePerform, NurtureReturn, NurtureEnd, NurtureFinal;
    // Clearing has lists of its own, apart from those for harvesting and nurturing, so its clips
    // can differ from theirs.
    Clips ClearStart, ClearTravel, ClearPerform, ClearReturn, ClearEnd, ClearFinal;
    Clips InspectionStart, InspectionTravel, InspectionPerform, InspectionReturn, InspectionEnd,
        InspectionFinal;
    Clips HiveHangStart, HiveHangTravel, HiveHangPerform, HiveHangReturn, HiveHangEnd, HiveHangFinal;
    Clips ForageStart, ForageTravel, ForagePerform, ForageReturn, ForageEnd, ForageFinal;
    Clips InteractionStart, InteractionTravel, InteractionPerform, InteractionReturn, InteractionEnd,
        InteractionFinal;
};
// Each list must be named here as well as above. One that is left out still compiles, but code
// that walks the description neither reads nor writes it.
BOOST_DESCRIBE_STRUCT(BeeAnimations, (),
                      (ExpeditionStart, ExpeditionTravel, ExpeditionPerform, ExpeditionReturn, ExpeditionEnd,
                       ExpeditionFinal, HarvestStart, HarvestTravel, HarvestPerform, HarvestReturn,
                       HarvestEnd, HarvestFinal, NurtureStart, NurtureTravel, NurturePerform, NurtureReturn,
                       NurtureEnd, NurtureFinal, ClearStart, ClearTravel, ClearPerform, ClearReturn, ClearEnd,
                       ClearFinal, InspectionStart, InspectionTravel, InspectionPerform, InspectionReturn,
                       InspectionEnd, InspectionFinal, HiveHangStart, HiveHangTravel, HiveHangPerform,
                       HiveHangReturn, HiveHangEnd, HiveHangFinal, ForageStart, ForageTravel, ForagePerform,
                       ForageReturn, ForageEnd, ForageFinal, InteractionStart, InteractionTravel,
                       InteractionPerform, InteractionReturn, InteractionEnd, InteractionFinal))

}  // namespace Quillmere
