/*
 * Reads the JSON files behind the tables and answers questions that need several tables at once,
 * such as whether an ID can be held, paid or given as a reward. The checks build on one another:
 * IsCost uses CanBePaid, which uses CanBeHeld, and IsReward starts with IsRewardOfStory. Failures
 * are recorded through the field that was passed in, so a caller gets no result and simply goes
 * on.
 */
#include "content/Content.h"

#include "engine/dialogue/DialogueProject.h"
#include "world/expeditions/ExpeditionData.h"

namespace Quillmere::ContentCheck {

Field Content::Read(std::string_view folder, std::string_view file) {
    const auto& text = _assets.Get<TextAsset>(fmt::format("Assets/{}/{}", folder, file)).text;
    // A std::list does not move its elements as it grows, so the reference passed on here stays
    // valid while later files are read.
    return {_files.emplace_back(JsonValue::Parse(text, file)), file, _violations};
}

std::vector<const Table*> Content::DataTables() const {
    return {&levels,   &items,     &itemTypes, &bundles,   &upgrades, &discoveries,
            &flowers,  &mines,     &trees,     &bees,      &recipes,  &recipeGroups,
            &sections, &buildings, &stories,   &campaigns, &sites,    &friends};
}

std::vector<Field> Content::LevelsOfSite(const Field& site) {
    return site.Numbered("Level{}", ExpeditionSiteData::NUM_SITE_LEVELS);
}

std::vector<Field> Content::LevelsOfFriend(const Field& forestFriend) {
    return forestFriend.Numbered("Level{:02}", FRIENDSHIP_LEVELS);
}

bool Content::IsMergeable(std::string_view id) const {
    return items.Has(id) && !items[id]["MergeResultID"].Text().empty();
}

bool Content::IsGift(std::string_view id) const {
    return items.Has(id) && items[id]["FriendshipPoints"].Number() > 0;
}

std::string Content::SectionOf(std::string_view id) const {
    for (const Field& section : sections) {
        for (const char* list : {"Buildings", "ExpeditionSites", "ForestFriends"}) {
            // The first section that lists the ID wins.
            if (IsAmong(section[list].Texts(), id)) return section.ID();
        }
    }
    return {};
}

void Content::CanBeHeld(const Field& field, std::string_view id) const {
    // Sites, trees, mines and buildings are left out, so TREE_WALNUT as a reward is reported.
    const auto kinds = {&items, &flowers, &bundles, &upgrades, &discoveries, &recipes, &bees, &friends};
    field.Expect(std::ranges::any_of(kinds, [id](const Table* kind) { return kind->Has(id); }),
                 "\"{}\" is nothing that the inventory can hold", id);
}

void Content::CanBePaid(const Field& field, std::string_view id) const {
    CanBeHeld(field, id);
    field.Expect(!IsMergeable(id) && !bundles.Has(id), "{} goes to the merge table and is never held", id);
}

void Content::IsRewardOfStory(const Field& list) const {
    for (const auto& [id, amount] : list.Amounts()) {
        CanBeHeld(list, id);
        // One of each of these is all that may be given, so "RECIPE_TART:2" is a violation while
        // an ordinary item may come in any number.
        const bool isSingular = recipes.Has(id) || upgrades.Has(id) || discoveries.Has(id) || bees.Has(id);
        list.Expect(!isSingular || amount == 1, "must give {} singly", id);
    }
}

void Content::IsReward(const Field& list) const {
    IsRewardOfStory(list);
    for (const std::string& id : list.ItemIDs())
        list.Expect(!IsMapToken(id), "only a story's RewardItems may pay {}", id);
}

void Content::IsCost(const Field& list) const {
    const IDs ids = list.ItemIDs();
    list.HasNoRepeats(ids);
    // Repeats are looked for across the whole list first; each ID is then judged on its own.
    for (const std::string& id : ids) CanBePaid(list, id);
}

void Content::NamesCutsceneOrIsEmpty(const Field& field) const {
    if (field.Text().empty()) return;
    const auto* dialogue = _assets.Find<DialogueProject>("Assets/Dialogue");
    // Without a dialogue project, any name that is not empty is reported.
    field.Expect(dialogue && dialogue->nodes.contains(field.Text()), "\"{}\" is no dialogue node",
                 field.Text());
}

}  // namespace Quillmere::ContentCheck
