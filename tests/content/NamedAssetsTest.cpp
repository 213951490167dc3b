/*
 * Collects the addresses of pictures that the data or the code can ask for and checks that the
 * assets hold them, along with the bees' skeletons and the sounds. The Want methods build
 * addresses, mostly through the game's own path rules, and add them to one shared set.
 * EveryPictureExists calls them all, strikes out what can be found and prints the rest. The other
 * two tests look things up directly and leave that set alone. GoogleTest builds a new fixture for
 * each test, so the set starts out empty.
 */
#include <boost/mp11/algorithm.hpp>

#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioMixer.h"
#include "hive/merge/view/MergeTableClearAbilityIcon.h"
#include "hud/status/EnergyPurchase.h"
#include "story/tutorial/MainTutorialSteps.h"
#include "support/ShippedGameTest.h"

namespace Quillmere {
namespace {

using Path = AssetLoader;

// The pictures, skeletons and sounds that the data or the code asks for by name.
struct NamedAssets : ShippedGameTest {
    const DataStore& data = game.Services().dataStore;
    // Being a set, it holds an address once however many records ask for it, and lists the missing
    // ones in sorted order.
    std::set<std::string> wanted;

    void WantFixedPictures() {
        for (const char* name :
             {"Placeholder/placeholder", "Entities/DefaultEntitySprite", "Items/DEFAULT_RECIPE_ICON",
              "Items/DEFAULT_DISCOVERY_ICON", "Markers/ExpeditionIconStory", "AppIcon",
              "UI/HUD/Navigation Panel/NavigationIcon_Garden", "UI/HUD/Navigation Panel/NavigationIcon_Hive"})
            wanted.insert(Path::GetRootSpritePath(name));
        for (const auto& icon : game.Services().config.uiIcons.Sprites)
            wanted.insert(Path::GetRootSpritePath(icon.Sprite));
        for (const char* action : {"Nurture", "Harvest", "DeepMassage", "Sing", "Water"})
            wanted.insert(Path::GetEntityActionMakerPath(fmt::format("ActionIcon_{}", action)));
        for (const char* rarity : FlowerData::FLOWER_RARITY_LIST)
            wanted.insert(Path::GetSparkleSpritePath(rarity));
        // Level 0 is the hive before any upgrade, so the end is included: 3 upgrades would need
        // the 4 pictures for levels 0 to 3.
        for (int level = 0; level <= std::ssize(HiveManager::HIVE_UPGRADES); ++level)
            wanted.insert(Path::GetHiveSpritePath(level));
        for (const char* marker : {"Expedition", "ExpeditionSite"})
            wanted.insert({Path::GetMarkerPath(marker, false), Path::GetMarkerPath(marker, true)});
    }

    void WantIcons() {
        for (const auto& id : data.ItemData().AllItemIDs()) wanted.insert(Path::GetItemPath(id));
        for (const auto& id : data.ItemBundleData().AllItemIDs()) wanted.insert(Path::GetItemPath(id));
        for (const auto& id : data.UpgradeTokenData().AllItemIDs()) wanted.insert(Path::GetItemPath(id));
        for (const auto& id : data.TreeData().AllItemIDs()) wanted.insert(Path::GetItemPath(id));
        // Flowers are asked for by their seed picture here; their looks as plants come from
        // WantGarden.
        for (const auto& id : data.FlowerData().AllItemIDs()) wanted.insert(Path::GetSeedPath(id));
        wanted.insert(Path::GetSeedPath(FlowerData::FLOWER_UNKNOWN_ID));
    }

    // The rule is a pointer to a member function, which lets flowers and trees share these steps.
    // It works only while both path functions have the same signature.
    void WantPlant(const std::string& id, decltype(&AssetLoader::GetFlowerPath) rule) {
        // The loader gets the fixture's own random source, so the rolls set below decide what it
        // picks.
        AssetLoader loader(engine.Assets(), data, random, log);
        // Asks for a seedling after 0, 1, 2 and 3 nurtures.
        for (int nurtures = 0; nurtures < 4; ++nurtures)
            wanted.insert((loader.*rule)(id, GrowStage::Seedling, nurtures));
        // The look of an active plant can hang on a roll. Fixing it at 0 and then at 1 collects
        // the address that each end gives, instead of leaving the test to chance.
        for (const float roll : {0.0f, 1.0f}) {
            random.values = {roll};
            wanted.insert((loader.*rule)(id, GrowStage::Active, 0));
        }
    }

    void WantGarden() {
        for (const auto& id : data.FlowerData().AllItemIDs()) WantPlant(id, &AssetLoader::GetFlowerPath);
        for (const auto& id : data.TreeData().AllItemIDs()) WantPlant(id, &AssetLoader::GetTreePath);
        for (const auto& id : data.MineData().AllItemIDs()) {
            // A mine has three looks: its bare ID, and the ID with _OPEN or _FOG added.
            for (const char* look : {"", "_OPEN", "_FOG"}) wanted.insert(Path::GetMinePath(id + look));
        }
    }

    void WantBees() {
        for (const BeeData& bee : data.BeeData().Items()) {
            wanted.insert(Path::GetBeePath(bee.ID));
            for (const char* status : {"FREE", "BUSY"})
                wanted.insert(Path::GetBeeStatusPortraitPath(bee.ID, status));
            // Ranks count from 1, and the highest is included. The badge's name is made of the job
            // and the rank, so bees who share a job share badges.
            for (int rank = 1; rank <= bee.HighestRank(); ++rank)
                wanted.insert(Path::GetBeeRankBadgePath(fmt::format("BeeRankBadge{}{}", bee.Job, rank)));
        }
    }

    void WantMap() {
        for (const auto& id : data.OverworldBuildingData().AllItemIDs()) {
            // The start of the ID decides which folder rule applies, and the same rule then serves
            // the building's locked look.
            const auto rule = id.starts_with("BUILDING_HOUSE_") ? Path::GetVillagerHouseBuildingPath
                                                                : Path::GetWorkshopBuildingPath;
            wanted.insert({rule(id), rule(id + "_LOCKED")});
        }
        for (const ExpeditionSiteData& site : data.ExpeditionSiteData().Items()) {
            wanted.insert(Path::GetRootSpritePath(site.DisplayImage));
            // The tier is padded to two digits: tier 3 of a site asks for its ID followed by _03.
            for (int tier = 1; tier <= ExpeditionSiteData::NUM_SITE_LEVELS; ++tier)
                wanted.insert(Path::GetExpeditionSitePath(fmt::format("{}_{:02}", site.ID, tier)));
        }
    }

    void WantFriends() {
        // Each quip names its own picture, so all the lists of quips that a friend has go through
        // here, those of every friendship level included.
        const auto wantFaces = [this](const std::vector<QuipData>& quips) {
            for (const QuipData& quip : quips) wanted.insert(Path::GetRootSpritePath(quip.SpriteFileName));
        };
        for (const ForestFriendData& forestFriend : data.ForestFriendData().Items()) {
            wanted.insert(Path::GetForestFriendIconPath(forestFriend.ID));
            wantFaces(forestFriend.GiftResponses);
            wantFaces(forestFriend.PerfectGiftResponses);
            wantFaces(forestFriend.GiftForPlayerQuips);
            for (const FriendshipLevelData& level : forestFriend.FriendshipLevelData) wantFaces(level.Quips);
        }
    }

    // A tutorial step's pictures are shown without a stand-in.
    void WantTutorialPictures() {
        for (const TutorialStep& step : MainTutorialSteps(game.Services().tutorialServices)) {
            // Both pictures are optional. They are inserted as they stand, without a path rule, so
            // the steps must give whole addresses.
            if (step.MoreInfoImagePath) wanted.insert(*step.MoreInfoImagePath);
            if (step.TutorialProgressImage) wanted.insert(*step.TutorialProgressImage);
        }
    }

    // A dialog's picture is shown without a stand-in too. The one that offers to hurry a plant is named only
    // inside its code, so it is repeated here; the settings' reset shows the attention badge.
    void WantDialogPictures() {
        wanted.insert({EnergyPurchase::DIALOG_PICTURE, MergeTableClearAbilityIcon::ATTENTION_PICTURE,
                       "Assets/Sprites/UI/HUD/General/HurryTime.png"});
    }

    // The idle clips, and those listed for the actions of that job. Only explorers go on expeditions.
    std::set<std::string> ClipsOf(const std::string& job) {
        // Idle_Neutral and Idle-Neutral are two different clips, and a skeleton needs both
        // spellings.
        std::set<std::string> clips{"Idle_Neutral", "Idle-Neutral", "Idle-Happy"};
        if (job == BeeData::JOB_ID_CRAFTER) return clips;
        const bool isGardener = job == BeeData::JOB_ID_GARDENER;
        if (isGardener) clips.insert({"Sing", "Massage", "Coo", "Harvest"});

        using Lists = boost::describe::describe_members<BeeAnimations, boost::describe::mod_public>;
        // Visits the public members that Boost.Describe knows for BeeAnimations. A list that is
        // added and described there is covered without a change here, but each such member has to
        // be a list of clip names.
        boost::mp11::mp_for_each<Lists>([&](auto list) {
            const std::string_view name = list.name;
            const bool isGardening =
                name.starts_with("Nurture") || name.starts_with("Harvest") || name.starts_with("Clear");
            // The return leaves only this one list. A list that starts with Harvest is kept for a
            // gardener and skipped for an explorer, one that starts with Expedition the other way
            // round, and one with none of these prefixes is kept for both.
            if (isGardener ? name.starts_with("Expedition") : isGardening) return;
            for (const std::string& clip : game.Services().config.beeAnimations.*list.pointer)
                clips.insert(clip);
        });
        return clips;
    }
};

TEST_F(NamedAssets, EveryPictureExists) {
    // Stops at once if the data did not load; with empty tables few pictures would be wanted, and
    // the test could pass without having checked much.
    ASSERT_FALSE(data.ItemData().Items().empty());
    WantFixedPictures();
    WantIcons();
    WantGarden();
    WantBees();
    WantMap();
    WantFriends();
    WantTutorialPictures();
    WantDialogPictures();

    // Has to come after all the Want calls. Find gives a pointer, so an address is erased when its
    // sprite exists and stays when the pointer is null.
    std::erase_if(wanted,
                  [this](const std::string& address) { return engine.Assets().Find<Sprite>(address); });
    EXPECT_TRUE(wanted.empty()) << fmt::format("{} missing:\n{}", wanted.size(), fmt::join(wanted, "\n"));
}

TEST_F(NamedAssets, EveryBeeHasHerSkinAndTheClipsOfHerJob) {
    // Without this, a table with no bees would skip the loop and pass.
    ASSERT_FALSE(data.BeeData().Items().empty());
    for (const BeeData& bee : data.BeeData().Items()) {
        // Bees of one job share a skeleton and differ by skin, which is looked up by the bee's
        // name. Renaming a bee therefore needs a skin of the new name.
        const auto& skeleton =
            engine.Assets().Get<SkeletonData>(SkeletonData::AddressOf("Bees/" + ToTitleCase(bee.Job)));
        EXPECT_TRUE(skeleton.skins.contains(bee.Name)) << skeleton.address << " lacks the skin " << bee.Name;
        // EXPECT carries on after a failure, so a single run lists all the clips that are missing.
        for (const std::string& clip : ClipsOf(bee.Job))
            EXPECT_TRUE(skeleton.clips.contains(clip)) << skeleton.address << " lacks the clip " << clip;
    }
}

TEST_F(NamedAssets, EverySoundCanBeCreated) {
    // These names are kept by hand, so a sound that the code starts to use is tested only once it
    // is added here. Each gets the event prefix, as in event:/SFX/Error, and passes when creating
    // it leaves no problem.
    for (const char* name : {"Music/DefaultMusic",
                             "Music/CutsceneMusic",
                             "Ambience/DefaultAmbience",
                             "Ambience/GardenSceneAmbience",
                             "Ambience/HiveSceneAmbience",
                             "Ambience/HiveWorkshopAmbience",
                             "Ambience/OverworldSceneAmbience",
                             "SFX/Clear_Mine",
                             "SFX/CollectRewards",
                             "SFX/DisplayToolTip",
                             "SFX/Error",
                             "SFX/GenericButton",
                             "SFX/Hurrytimer",
                             "SFX/Interact_Mine",
                             "SFX/Interact_Plant",
                             "SFX/LevelUp",
                             "SFX/PlantFlower",
                             "SFX/SelectBee",
                             "SFX/HUD/ClosePanel",
                             "SFX/HUD/HUDButtons_Back",
                             "SFX/HUD/HUDButtons_BeePanel",
                             "SFX/HUD/HUDButtons_BuyEnergy",
                             "SFX/HUD/HUDButtons_Menu",
                             "SFX/HUD/HUDButtons_NAV",
                             "SFX/HUD/HUDButtons_Settings"})
        EXPECT_EQ(engine.Mixer().Create(fmt::format("event:/{}", name)).problem, std::nullopt) << name;
}

}  // namespace
}  // namespace Quillmere
