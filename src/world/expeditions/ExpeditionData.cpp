/*
 * Turns the raw rows of the game's data into the records that expeditions run on. Shared fields go
 * through RefineBaseData, and stories and sites add their own. A site also unfolds its three
 * levels into two lists of four entries, matched by position, the last of which never ends.
 */
#include "world/expeditions/ExpeditionData.h"

#include <fmt/format.h>

namespace Quillmere {
namespace {

// Any other text, an empty one included, counts as a story.
ExpeditionType ParseType(const std::string& text) {
    if (text == "DISCOVERY") return ExpeditionType::Discovery;
    return text == "SITE" ? ExpeditionType::Site : ExpeditionType::Story;
}

// Takes its argument by value, so the third level itself keeps its ID and its count.
ExpeditionSiteExpeditionDataRaw EndlessCopyOf(ExpeditionSiteExpeditionDataRaw level) {
    level.ID = level.ExpeditionType = "";
    level.Name = "Level3";
    level.ExpeditionsRequired = ProgressionSequenceElement::ENDLESS;
    return level;
}

// Reward is what each run brings, while the bonus reward is paid for finishing the level.
ProgressionSequenceElement StageOf(const ExpeditionSiteExpeditionData& level, int number) {
    return {.DisplayKey = fmt::format("Level{}", number),
            .InteractionDuration = level.Duration,
            .CompletionTarget = level.ExpeditionsRequired,
            .Cost = level.Cost,
            .InteractionReward = level.Reward,
            .CompletionReward = level.BonusReward};
}

}  // namespace

// The values are matched to the fields by position, so their order must follow the struct.
ExpeditionBaseData ExpeditionBaseData::RefineBaseData(const ExpeditionBaseDataRaw& raw) {
    return {{raw.ID},
            raw.Name,
            raw.Description,
            raw.LocationID,
            ParseType(raw.ExpeditionType),
            raw.ExpeditionTime,
            raw.BeePower,
            raw.BeePowerBonus,
            ParseItemCollection(raw.RequiredItems),
            ParseItemCollection(raw.RewardItems),
            raw.BonusItems.empty() ? std::nullopt : std::optional(ParseItemCollection(raw.BonusItems))};
}

ExpeditionStoryData ExpeditionStoryData::Refine(const ExpeditionStoryDataRaw& raw) {
    return {RefineBaseData(raw),
            {.CutsceneID = raw.CompleteCutsceneID, .DisplayCutsceneAsOverlay = raw.DisplayCutsceneAsOverlay}};
}

ExpeditionSiteData ExpeditionSiteData::Refine(const ExpeditionSiteDataRaw& raw) {
    ExpeditionSiteData site{RefineBaseData(raw), raw.RequiredDiscoverTokenID, raw.DisplayImage};
    // A site is a site whatever its row says.
    site.ExpeditionType = Quillmere::ExpeditionType::Site;
    for (int number = 1;
         const auto& level : {raw.Level1, raw.Level2, raw.Level3, EndlessCopyOf(raw.Level3)}) {
        site.LevelData.push_back({RefineBaseData(level), level.ExpeditionsRequired});
        // The numbers run 1, 2, 3 and then 3 again, as the min holds the fourth back, so the
        // endless stage is also shown as Level3.
        site.ProgressionStages.push_back(StageOf(site.LevelData.back(), std::min(number++, NUM_SITE_LEVELS)));
    }
    return site;
}

}  // namespace Quillmere
