/*
 * Checks that the world's content tables agree with one another: sections, buildings, interiors,
 * expeditions and forest friends. CheckWorld is the entry point and hands the same const Content
 * to a helper for each area. The helpers return nothing, so what they find goes out through calls
 * such as Expect, Is and Report on the field or table concerned. Rules that stories and site
 * levels share sit in CheckRun, and ListsEachOnce serves sections and campaigns alike.
 */
#include "content/Rules.h"
#include "core/data/DataStore.h"
#include "garden/bees/BeeManager.h"
#include "world/friends/ForestFriendManager.h"

namespace Quillmere::ContentCheck {
namespace {

// An inclusive limit on the power of the explorers taken together: CheckExpeditions reports 601,
// but not 600.
constexpr int MAX_TOTAL_POWER = 600;

// Each record of `listed` is in that list of exactly one record of `owners`.
void ListsEachOnce(const Table& owners, const char* list, const Table& listed) {
    // Collected over all owners before any counting, so that a record listed by two owners is
    // found just like one listed twice by the same owner.
    IDs ids;
    for (const Field& owner : owners) {
        // The count below starts from the records of the listed table, so an entry that matches no
        // record would go unnoticed there. This call looks at the entries themselves.
        owner[list].AllName(listed);
        std::ranges::copy(owner[list].Texts(), back_inserter(ids));
    }
    // With the lists {A, B} and {B}, ids holds A, B, B: A counts 1 and passes, B counts 2 and
    // fails, and a record C that no owner lists counts 0 and fails.
    for (const Field& record : listed)
        record.Expect(std::ranges::count(ids, record.ID()) == 1, "must be listed once in {}",
                      owners.FileName());
}

void CheckSections(const Content& content) {
    ListsEachOnce(content.sections, "Buildings", content.buildings);
    ListsEachOnce(content.sections, "ExpeditionSites", content.sites);
    ListsEachOnce(content.sections, "ForestFriends", content.friends);
    for (const Field& section : content.sections) {
        const Field token = section["UpgradeToken"];
        token.Names(content.upgrades);
        token.Expect(Content::IsFogToken(token.Text()), "is no fog token");
        // The section being checked is itself among the matches, so a count of 1 means that no
        // other section shares its token.
        token.Expect(content.sections.Where("UpgradeToken", token.Text()).size() == 1, "opens two sections");
        section["Campaigns"].AllName(content.campaigns);
    }
    // CheckStory recognises a discovery token by its ID alone, so a record whose ID lacks the mark
    // would be passed over there.
    for (const Field& token : content.discoveries)
        token["ID"].Expect(Content::IsDiscoveryToken(token.ID()), "must contain DISCOVERY");
    // The tables are listed by pointer because a braced list of Table objects would copy each one.
    for (const Table* places : {&content.buildings, &content.sites, &content.friends}) {
        for (const Field& place : *places)
            place["RequiredDiscoverTokenID"].NamesOrIsEmpty(content.discoveries);
    }
}

void CheckBuilding(const Content& content, const Field& building) {
    content.IsCost(building["RebuildCost"]);
    content.IsReward(building["RebuildReward"]);
    content.NamesCutsceneOrIsEmpty(building["RebuildCutscene"]);
    building["StartingRecipeGroups"].AllName(content.recipeGroups);
    // An interior is looked up under the building's own ID. A building that cannot be entered
    // needs no scene, but then it may not start with recipe groups either.
    if (building["CanEnterBuilding"].Flag()) {
        content.interiors[building.ID()]["sceneName"].IsWritten();
    } else {
        building["StartingRecipeGroups"].HasNoEntries();
    }

    // Three lists that must be equally long: two groups to unlock need two upgrade tokens and two
    // costs.
    const Field groups = building["RecipeGroupForUnlock"];
    groups.AllName(content.recipeGroups);
    building["RecipeGroupUpgradeToken"].IsAsLongAs(groups);
    building["RecipeGroupUpgradeToken"].AllName(content.upgrades);
    building["CostForUpgrade"].IsAsLongAs(groups);
    // This field holds a list of costs, one for each group, so its items are checked one at a
    // time, where RebuildCost goes to IsCost as a whole.
    for (const std::string& id : building["CostForUpgrade"].ItemIDs())
        content.CanBePaid(building["CostForUpgrade"], id);
}

// What a story and a level of a site have in common.
void CheckRun(const Content& content, const Field& run, int totalPower) {
    run["ExpeditionTime"].AtLeast(1);
    run["BeePower"].AtLeast(1);
    // The bonus must ask for more than the run itself: a BeePower of 10 needs a bonus of at least
    // 11. Together with the upper bound on the next line this also keeps BeePower below
    // totalPower, which is why BeePower has no upper check of its own.
    run["BeePowerBonus"].AtLeast(run["BeePower"].Number() + 1);
    run["BeePowerBonus"].AtMost(totalPower);
    content.IsCost(run["RequiredItems"]);
    // Only emptiness is checked here, because the contents follow different rules: CheckStory uses
    // IsRewardOfStory, and CheckExpeditions uses IsReward for the levels of a site.
    run["RewardItems"].HasEntries();
    content.IsReward(run["BonusItems"]);
}

void CheckStory(const Content& content, const Field& story) {
    story["ExpeditionType"].IsOneOf({"STORY", "DISCOVERY"});
    content.NamesCutsceneOrIsEmpty(story["CompleteCutsceneID"]);
    const std::string location = story["LocationID"].Text();
    // A location is accepted either by its LOCATION_ prefix or because some section holds the
    // place.
    story["LocationID"].Expect(location.starts_with("LOCATION_") || !content.SectionOf(location).empty(),
                               "\"{}\" is no place on the map", location);

    const Field rewards = story["RewardItems"];
    // Kept in a local because the discovery iterator below points into it and is still used after
    // the search.
    const IDs paid = rewards.ItemIDs();
    content.IsRewardOfStory(rewards);
    rewards.Expect(std::ranges::count_if(paid, Content::IsMapToken) <= 1, "pays two tokens of the map");
    // Comparing the two truth values catches both mistakes: an ID with CLEARFOG whose rewards hold
    // no fog token, and a story that pays a fog token under an ID without CLEARFOG.
    story["ID"].Expect(Contains(story.ID(), "CLEARFOG") == std::ranges::any_of(paid, Content::IsFogToken),
                       "must contain CLEARFOG if, and only if, the story pays a fog token");

    const auto discovery = std::ranges::find_if(paid, Content::IsDiscoveryToken);
    if (discovery == paid.end()) return;
    // A story that pays a discovery token must take place at a building, site or friend that
    // requires this token. If none requires it, the list stays empty and no location can match.
    IDs found;
    for (const Table* places : {&content.buildings, &content.sites, &content.friends})
        std::ranges::copy(places->Where("RequiredDiscoverTokenID", *discovery), back_inserter(found));
    story["LocationID"].IsOneOf(found);
}

void CheckExpeditions(const Content& content) {
    // The explorers' combined power at rank BEE_RANKS. If that rank gave 60, ten explorers would
    // make 600 and pass, while eleven would make 660 and be reported. The cast keeps the product
    // signed, since size() is unsigned.
    const int totalPower = static_cast<int>(content.bees.Where("Job", BeeData::JOB_ID_EXPLORER).size()) *
                           BeeManager::GetBeePowerForRank(Content::BEE_RANKS);
    // Reported on the table as a whole, since the sum cannot be pinned on a single bee.
    if (totalPower > MAX_TOTAL_POWER) content.bees.Report("the explorers have too much power");

    ListsEachOnce(content.campaigns, "ExpeditionList", content.stories);
    for (const Field& campaign : content.campaigns) {
        campaign["ExpeditionList"].HasEntries();
        campaign["CampaignsOnComplete"].NamesOrIsEmpty(content.campaigns);
    }
    for (const Field& story : content.stories) {
        CheckRun(content, story, totalPower);
        CheckStory(content, story);
    }
    for (const Field& site : content.sites) {
        // A site is its own location, whereas a story names the place where it happens.
        site["LocationID"].Is(site.ID());
        for (const Field& level : Content::LevelsOfSite(site)) {
            CheckRun(content, level, totalPower);
            content.IsReward(level["RewardItems"]);
            level["ExpeditionsRequired"].AtLeast(1);
        }
    }
}

void HasQuips(const Field& list) {
    list.HasEntries();
    for (const std::string& quip : list.Texts()) {
        // "smile|Hello" passes. "smile|", "|Hello" and "a|b|c" fail, so the line itself cannot
        // contain the separator.
        const auto halves = Split(quip, '|');
        list.Expect(halves.size() == 2 && !IsAmong(halves, ""), "\"{}\" is not \"picture|line\"", quip);
    }
}

void CheckFriendshipLevel(const Content& content, const Field& level) {
    level["TargetPoints"].AtLeast(1);
    level["RelationshipTitle"].IsWritten();
    HasQuips(level["Quips"]);
    level["VisitRewards"].HasEntries();
    content.IsReward(level["VisitRewards"]);
    content.IsReward(level["LevelReachedRewards"]);
    content.NamesCutsceneOrIsEmpty(level["IntroCutscene"]);
    level["PostCutsceneCampaignID"].NamesOrIsEmpty(content.campaigns);

    // The field is optional and may hold either of two kinds of ID, a gift or an item type, so a
    // lookup in one table would not do.
    const Field errand = level["PostCutsceneStorylineRequest"];
    errand.Expect(
        errand.Text().empty() || content.IsGift(errand.Text()) || content.itemTypes.Has(errand.Text()),
        "\"{}\" is neither a gift nor an item type", errand.Text());
}

void CheckFriends(const Content& content) {
    // This type is named by a constant in ForestFriendManager and not by a field, so the checks of
    // the records below would not notice its absence.
    content.itemTypes.Require({ForestFriendManager::DEFAULT_REQUEST_ITEM_TYPE});
    // Gathered from gifts only: a preferred trait that is found just on items that are no gifts
    // could never be satisfied, and is reported.
    IDs traits;
    for (const Field& item : content.items) {
        if (content.IsGift(item.ID())) std::ranges::copy(item["ItemTraits"].Texts(), back_inserter(traits));
    }

    for (const Field& forestFriend : content.friends) {
        for (const Field& trait : forestFriend["PreferredItemTraits"].Entries())
            trait.Expect(IsAmong(traits, trait.Text()), "no gift is {}", trait.Text());
        for (const char* pool : {"GiftResponses", "PerfectGiftResponses", "GiftForPlayerQuips"})
            HasQuips(forestFriend[pool]);
        content.NamesCutsceneOrIsEmpty(forestFriend["IntroductionCutscene"]);
        for (const Field& level : Content::LevelsOfFriend(forestFriend)) CheckFriendshipLevel(content, level);

        // The interiors table is shared with the buildings; a friend's home is the record under
        // the friend's own ID.
        const Field home = content.interiors[forestFriend.ID()]["sceneName"];
        home.Expect(Contains(home.Text(), "ForestFriend"), "must contain ForestFriend");
    }
}

}  // namespace

void CheckWorld(const Content& content) {
    CheckSections(content);
    for (const Field& building : content.buildings) CheckBuilding(content, building);
    for (const Field& interior : content.interiors) {
        // Interiors under a friend's ID are left to CheckFriends. Any other must say which
        // building it belongs to.
        if (!content.friends.Has(interior.ID())) interior["buildingID"].Names(content.buildings);
    }
    CheckExpeditions(content);
    CheckFriends(content);
}

}  // namespace Quillmere::ContentCheck
