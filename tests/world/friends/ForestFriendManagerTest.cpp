/*
 * Runs the friend manager inside a launched game and checks what comes of gifts, errands, visits,
 * daily boons and saves. A test makes its friends with MakeFriend, acts through Friends() and then
 * reads the outcome from the inventory, the dialog queue, the analytics, the log or the save text.
 * Time is a shared input: Skip moves the clock, but the manager notices only once frames have run,
 * so Wait does both. Dialogs are shared state too, since some effects wait until theirs is
 * answered and one left open stays in front of the next.
 */
#include "support/Throws.h"
#include "support/WithFriends.h"

namespace Quillmere {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ForestFriendManagerTest : public WithFriends<> {
protected:
    void SetUp() override {
        // The wait comes before a test has made a friend, so the manager's first look at the clock
        // finds nobody to give a boon. Taking the analytics last drops what the launch logged,
        // which lets a test match the whole list of events.
        Launch();
        Wait(0s);
        TakeAnalytics();
    }

    // Lets time pass, and runs until the manager has looked at the clock.
    void Wait(TimeSpan span) {
        Skip(span);
        // The frames run even for a span of zero, so Wait(0s) is enough to bring on one look at
        // the clock.
        RunSeconds(1.1);
    }
    int Give(const std::string& itemID, const std::string& friendID = OTTER) {
        // The item is added first because giving one that is not held throws. The result is the
        // points earned, errands included.
        Services().inventory.AddAmount(itemID, 1);
        return Friends().ItemGivenToForestFriend(itemID, friendID);
    }
    // Closes the dialog on screen and gives its title and body.
    std::string ReadDialog() {
        // The dialog is copied before the answer closes it. With none on screen value() throws, so
        // a missing dialog fails the test here.
        const ModalDialog dialog = ShownDialog().value();
        AnswerDialog();
        return dialog.TitleKey + " / " + dialog.BodyKey;
    }
};

// Either side of the bar may be empty, but the bar itself must be there exactly once; the error
// quotes the whole text.
TEST(QuipData, SplitsAtItsOneBar) {
    EXPECT_EQ(QuipData("|Hello"), QuipData("", "Hello"));
    EXPECT_EQ(QuipData("Happy|"), QuipData("Happy", ""));
    // The braces in the lambda matter: with parentheses the statement would declare a variable
    // called text instead of building a QuipData from it.
    for (const std::string text : {"Hello", "a|b|c"})
        EXPECT_THAT([&] { QuipData{text}; }, ThrowsWith<ArgumentError>("Data provided: \"" + text + '"'));
}

TEST_F(ForestFriendManagerTest, ALevelsCampaignStartsBeforeItsDialogIsRead) {
    MakeFriend(OTTER);
    const auto& campaigns = Services().expeditionManager.ExpeditionCampaigns();
    Give("ITEM_PEAR");
    EXPECT_FALSE(campaigns.contains("C_PICNIC"));
    // Two pears at 30 points make 60, past the 40 that level 1 asks for. The level's dialog is
    // still unanswered when the campaign is looked up.
    Give("ITEM_PEAR");
    EXPECT_TRUE(campaigns.contains("C_PICNIC"));
}

TEST_F(ForestFriendManagerTest, MeetingAFriendPaysTheFirstLevelAtOnce) {
    const auto otter = Services().forestFriendFactory.Create(OTTER);
    Friends().CheckForLevelUp(OTTER);
    // The second check finds no further level to reach, so there is one payment of three pebbles,
    // one logged event and one dialog. The pebbles are held before that dialog is read.
    Friends().CheckForLevelUp(OTTER);
    EXPECT_EQ(otter->FriendshipLevel(), 1);
    EXPECT_EQ(Held("ITEM_PEBBLE"), 3);
    EXPECT_THAT(TakeAnalytics(), ElementsAre("ForsetFriendFriendshipLevelUp(FriendID=FRIEND_OTTER,Level=1)"));
    EXPECT_EQ(ReadDialog(), "Friendship Increased: Pal 1 / Items for you:\n3x Pebbles\n");
    EXPECT_FALSE(ShownDialog());

    // Creating a friend that already exists must leave the first object in place, as the unchanged
    // address shows.
    Services().forestFriendFactory.Create(OTTER);
    EXPECT_EQ(&Friends().GetForestFriend(OTTER), otter.get());
    EXPECT_EQ(Services().dataStore.GetBasicDataDetailsForID(OTTER),
              (DataStore::BasicDataDetails{"Otter", OTTER, OTTER, OTTER, "ForestFriend"}));
}

TEST_F(ForestFriendManagerTest, AGiftEarnsItsPointsDoubledIfPreferredAndIsRemembered) {
    const ForestFriend& otter = MakeFriend(OTTER);
    // A preferred gift does not count as discovered until it has been given once, so the answer is
    // false here and true after the pear.
    EXPECT_FALSE(Friends().IsGiftDiscoveredAndPerfect("ITEM_PEAR", OTTER));
    for (const auto& [item, points, answer] : {std::tuple{"ITEM_PEAR", 30, "My favourite!"},
                                               {"ITEM_PEBBLE", 3, "Thanks."},
                                               {"ITEM_HUSK", 0, "Thanks."}}) {
        EXPECT_EQ(Give(item), points) << item;
        EXPECT_EQ(Held(item), 0);
        EXPECT_TRUE(Friends().IsGiftDiscoveredForForestFriend(item, OTTER));
        EXPECT_EQ(Friends().IsGiftDiscoveredAndPerfect(item, OTTER), points == 30);
        EXPECT_EQ(Friends().GetFriendResponseToItem(OTTER, item).QuipText, answer);
    }
    EXPECT_EQ(otter.FriendshipPoints(), 33);
}

// The save text is compared as a whole, so a refusal that had already taken an item or added
// points would show. No pear is held in the second call either, yet the error names the friend:
// the friend is checked before the item.
TEST_F(ForestFriendManagerTest, ARefusedGiftChangesNothing) {
    MakeFriend(OTTER);
    const std::string before = SaveText();
    EXPECT_THROW(Friends().ItemGivenToForestFriend("ITEM_PEAR", OTTER), InvalidItemAmountException);
    EXPECT_THAT([&] { Friends().ItemGivenToForestFriend("ITEM_PEAR", WREN); },
                ThrowsWith<InvalidOperationError>("id 'FRIEND_WREN' not yet added"));
    EXPECT_THROW(Friends().AddGiftFromForestFriend(WREN), KeyNotFoundError);
    EXPECT_EQ(SaveText(), before);
}

TEST_F(ForestFriendManagerTest, AGiftFulfilsEveryMatchingErrandButRaisesOneLevelAtMost) {
    const ForestFriend& otter = MakeFriend(OTTER, 3, {{"FRUIT"}, {"TREAT"}, {"ITEM_PEAR"}, {"FRUIT"}});
    std::vector<std::string> completed;
    // The listener counts the errands at the moment of the event. Starting from four, it sees 3, 2
    // and 1 left, so an errand is already off the list when its completion is announced.
    const Subscription listening = Friends().OnForestFriendRequestCompleted.Subscribe(
        [&](const std::string&, const std::string& errand) {
            completed.push_back(fmt::format("{}, {} left", errand, otter.ActiveRequests().size()));
        });

    // The pear earns 30, and the three errands it matches earn 20 apiece: 30 + 60 = 90. Level 3
    // takes 40 of them, which leaves 50 at level 4. The TREAT errand stays.
    EXPECT_EQ(Give("ITEM_PEAR"), 90);
    EXPECT_THAT(completed, ElementsAre("FRUIT, 3 left", "ITEM_PEAR, 2 left", "FRUIT, 1 left"));
    EXPECT_THAT(TakeAnalytics(),
                Contains("ForsetFriendRequestFulfilled(FriendID=FRIEND_OTTER,ItemID=FRUIT)"));
    EXPECT_EQ(otter.FriendshipLevel(), 4);
    EXPECT_EQ(otter.FriendshipPoints(), 50);

    // At level 10 there is no further level, so the points simply pile up: two pears make 60.
    const ForestFriend& wren = MakeFriend(WREN, 10);
    Give("ITEM_PEAR", WREN);
    Give("ITEM_PEAR", WREN);
    EXPECT_EQ(wren.FriendshipLevel(), 10);
    EXPECT_EQ(wren.FriendshipPoints(), 60);
}

TEST_F(ForestFriendManagerTest, ALevelsCutsceneAndErrandWaitForItsDialog) {
    const ForestFriend& otter = MakeFriend(OTTER);
    Give("ITEM_PEAR");
    Give("ITEM_FUDGE");
    ASSERT_TRUE(ShownDialog());
    // Both gifts are in and the level is reached, but its dialog is still open, so the log must
    // not mention the picnic yet.
    EXPECT_THAT(TakeLogged(LogType::Info), testing::Not(Contains(HasSubstr("Picnic"))));

    EXPECT_EQ(ReadDialog(), "Friendship Increased: Pal 2 / Items for you:\n");
    EXPECT_THAT(TakeLogged(LogType::Info), Contains(HasSubstr("Picnic")));
    // The errand's own dialog is on screen by now, but the errand joins the list only when that
    // one is answered as well.
    EXPECT_THAT(otter.ActiveRequests(), IsEmpty());
    EXPECT_EQ(ReadDialog(), "New Errand / Gift a Fudge");
    EXPECT_EQ(Json::ToText(otter.ActiveRequests()),
              R"([{"RequestID":"ITEM_FUDGE","IsStoryLineRequest":true}])");
}

TEST_F(ForestFriendManagerTest, AFriendAsksForFruitOrALikedTypeThatThePlayerHasSeen) {
    const ForestFriend& otter = MakeFriend(OTTER);
    std::string changes;
    const Subscription added = Friends().OnForestFriendRequestAdded.Subscribe([&] { changes += '+'; });
    const Subscription removed = Friends().OnForestFriendRequestRemoved.Subscribe([&] { changes += '-'; });
    // These items count as seen by the player, which makes their types available for an errand.
    Services().inventory.AddItems({{"ITEM_PEBBLE", 1}, {"ITEM_PEAR", 1}, {"ITEM_FUDGE", 1}});

    for (const auto& [roll, text] : {std::pair{0, "Bring some fruit"}, {1, "Gift a TREAT."}}) {
        // The scripted roll settles the choice: 0 asks for fruit, 1 for the liked type.
        random.ranges = {roll};
        Friends().AddRequestForForestFriend(OTTER, std::nullopt, false);
        EXPECT_EQ(ReadDialog(), std::string("New Errand / ") + text);
    }
    EXPECT_THAT(TakeAnalytics(), Contains("ForsetFriendRequestAdded(FriendID=FRIEND_OTTER,ItemID=TREAT)"));

    // The ID matches whatever its case. The second removal finds nothing and raises no event,
    // hence the single minus in "++-".
    Friends().RemoveForestFriendRequest(OTTER, "fruit");
    Friends().RemoveForestFriendRequest(OTTER, "fruit");
    EXPECT_THAT(otter.ActiveRequests(), ElementsAre(ForestFriendRequest{"TREAT"}));
    EXPECT_EQ(changes, "++-");
}

TEST_F(ForestFriendManagerTest, AttentionGoesToANewFaceABoonOrAnErrandThatCanBeMet) {
    MakeFriend(HARE, 0);
    ForestFriend& otter = MakeFriend(OTTER, 1, {{"FRUIT"}, {"stone"}});
    Services().inventory.AddItems({{"ITEM_HUSK", 1}, {"ITEM_PEBBLE", 1}});
    EXPECT_FALSE(Friends().DoesRequireAttention());
    // A friend that was never added gives None here, where giving it an item would throw.
    EXPECT_EQ(Friends().GetAttentionLevelForForestFriend(WREN), AttentionLevel::None);

    otter.SetNextVisitBoon(VisitBoon::Quip);
    EXPECT_TRUE(Friends().DoesRequireAttention());
    // The boon is cleared again so that the otter's later High can come only from the pear, which
    // meets its FRUIT errand. The hare, still at level 0, gets its own from the discovery item.
    otter.SetNextVisitBoon(VisitBoon::None);

    Services().inventory.AddItems({{"ITEM_PEAR", 1}, {"DISCOVERY_HARE", 1}});
    for (const char* id : {OTTER, HARE})
        EXPECT_EQ(Friends().GetAttentionLevelForForestFriend(id), AttentionLevel::High) << id;
}

TEST_F(ForestFriendManagerTest, VisitsComeOneAtATimeTwentyHoursAfterTheLastWasCollected) {
    int visits = 0;
    const Subscription listening = Friends().OnForestFriendVisit.Subscribe([&] { ++visits; });
    Wait(30h);
    MakeFriend(OTTER, 0);
    // 72,000 seconds are the full twenty hours: the thirty that passed without a friend do not
    // count. Nor do the next thirty, while the otter is still at level 0.
    EXPECT_NEAR(Friends().TimeLeftUntilFlowerPoolDataReset(), 72'000, 2);
    Wait(30h);
    EXPECT_EQ(visits, 0);
    Friends().CheckForLevelUp(OTTER);
    AnswerDialog();

    for (int expected = 1; const char* note : {"First note\n\nOtter xx", "Second note", "gift"}) {
        Wait(2min);
        // Fifty hours more would have room for two further visits, but none comes while one waits
        // to be collected.
        Wait(50h);
        EXPECT_EQ(visits, expected);
        Friends().ProcessForestFriendVisit();
        EXPECT_THAT(ReadDialog(), testing::AllOf(HasSubstr("Otter Visited / "), HasSubstr(note)));
        EXPECT_EQ(Held("ITEM_HUSK"), 2 * expected++);
        // A minute short of twenty hours after collecting, nothing waits yet; the two minutes at
        // the top of the next round carry it over.
        Wait(19h + 59min);
        EXPECT_FALSE(Friends().PeekForestFriendVisitData());
    }
}

TEST_F(ForestFriendManagerTest, ClosingTheGameBehindAGiftsDialogNeitherLosesNorDoublesIt) {
    MakeFriend(OTTER);
    Wait(20h);
    Friends().ProcessForestFriendVisit();
    // A second call while the note is on screen must not queue it again.
    Friends().ProcessForestFriendVisit();
    const ModalDialog note = ShownDialog().value();
    EXPECT_EQ(note.DialogType, ModalDialogType::ForestFriendNote);
    EXPECT_EQ(note.TargetID, OTTER);
    EXPECT_THAT(note.ItemData, ElementsAre(ItemAmount("ITEM_HUSK", 2)));
    EXPECT_EQ(Services().modalDialogManager.DialogQueueLength(), 1);

    Relaunch();
    // The note was never answered, so nothing is paid and the visit still waits in the save. Once
    // it is answered, even with false, its two husks are paid.
    EXPECT_EQ(Held("ITEM_HUSK"), 0);
    Friends().ProcessForestFriendVisit();
    AnswerDialog(false);
    Friends().AddGiftFromForestFriend(OTTER);
    EXPECT_EQ(ShownDialog().value().BodyKey, "2x Husks\n");

    Relaunch();
    // Two husks come from the visit and two from the direct gift, whose dialog was still open at
    // the relaunch. That gift is neither lost nor paid again.
    EXPECT_EQ(Held("ITEM_HUSK"), 4);
    EXPECT_FALSE(Friends().PeekForestFriendVisitData());
    Friends().AddGiftFromForestFriend(OTTER);
    AnswerDialog();
    EXPECT_EQ(Held("ITEM_HUSK"), 6);
}

TEST_F(ForestFriendManagerTest, AThirdOfTheFriendsHaveAnErrandAndAThirdAGift) {
    struct Case {
        int befriended, withErrands;
        std::string boons;  // sorted; '-' is none
    };
    // The results fit a third rounded up, with errands dealt before gifts. Four friends make two
    // of each: one already has an errand, so one gets R, two get G and the last gets Q. A lone
    // friend gets R, or G if it already has an errand.
    for (const auto& [befriended, withErrands, expected] :
         {Case{1, 0, "---R"}, Case{1, 1, "---G"}, Case{3, 0, "-GQR"}, Case{4, 1, "GGQR"}}) {
        Friends().Restart();
        for (int i = 0; const char* id : {OTTER, WREN, TOAD, HARE}) {
            // The comparison serves as the vector's length, one errand or none. It must come
            // before the i++ below so that both tests look at the same friend.
            const std::vector<ForestFriendRequest> errands(i < withErrands, {"FRUIT"});
            // Everyone starts with a gift, so a '-' in the result proves that the refresh took the
            // boon away.
            MakeFriend(id, i++ < befriended, errands).SetNextVisitBoon(VisitBoon::Gift);
        }
        Friends().RefreshFirstVisitInbox();

        std::string boons;
        for (const auto& [id, forestFriend] : Friends().ForestFriendCollection())
            boons += "-QRG"[static_cast<int>(forestFriend->NextVisitBoon())];
        std::ranges::sort(boons);
        EXPECT_EQ(boons, expected);
    }
}

TEST_F(ForestFriendManagerTest, BoonsComeOncePerLocalDayAndTheSaveHoldsInEveryTimeZone) {
    MakeFriend(OTTER, 0);
    Friends().CheckForLevelUp(OTTER);
    Give("ITEM_PEBBLE");
    MakeFriend(WREN, 2, {{"FRUIT", true}});
    // Clearing the boon after reading it means that a later true can come only from a newly dealt
    // one. The otter is looked up on each call because a relaunch lies between them.
    const auto takeBoon = [this] {
        Friends().CheckForBoonRefresh();
        ForestFriend& otter = Friends().GetForestFriend(OTTER);
        const bool hadOne = otter.NextVisitBoon() != VisitBoon::None;
        otter.SetNextVisitBoon(VisitBoon::None);
        return hadOne;
    };

    for (const std::chrono::minutes offset : {-660min, 0min, 345min, 840min}) {
        SCOPED_TRACE(offset.count());
        device.clock.SetUtcOffset(offset);
        Wait(48h);
        const LocalDateTime now = Services().timeManager.LocalTime();
        // This stops 450 ms short of a local midnight. The relaunch still falls on the same day
        // and brings no second boon, while the one-second skip crosses into the next day and does.
        device.clock.Advance(TimeManager::GetMidnightDateTime(now, 2) - now - 450ms);
        EXPECT_TRUE(takeBoon());

        const std::string before = Json::ToText(Friends().GetSaveData());
        Relaunch();
        EXPECT_EQ(Json::ToText(Friends().GetSaveData()), before);
        EXPECT_FALSE(takeBoon());
        Skip(1s);
        EXPECT_TRUE(takeBoon());
    }
}

// The manager looks at the clock from its first frame on, before any save has loaded: with no friend yet, the
// wait for a visit has not begun. A save that fails before its first friend leaves the game so.
TEST_F(ForestFriendManagerTest, TheTickRunsAlsoBeforeASaveHasLoaded) {
    PlayerSaveData save = SaveWith(1);
    save.ForestFriendManagerSaveData.ForestFriendListSaveData = {{.EntityID = "FRIEND_NOBODY"},
                                                                 {.FriendshipLevel = 1, .EntityID = OTTER}};
    WriteSave(save);
    Restart();
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("FRIEND_NOBODY")));
    ASSERT_FALSE(Services().playerState.HasLoaded());
    Wait(30h);
    const DateTime lastVisit = Friends().GetSaveData().LastForestFriendVistCollected.DateTime;
    // After thirty hours the stored time is still within a second of now, so the tick keeps moving
    // it along while there is no friend.
    EXPECT_LE(Services().timeManager.Time() - lastVisit, 1s);
    EXPECT_FALSE(Friends().PeekForestFriendVisitData());
}

TEST_F(ForestFriendManagerTest, ASaveWithAnImpossibleFriendOrVisitIsRefused) {
    // Levels just outside 0 to 10, a boon past the last one, and visits with an unknown friend, an
    // unknown item or an empty gift. The visit cases leave the friend list empty, so the visit
    // alone causes the error.
    const std::pair<ForestFriendManagerSaveData, const char*> cases[] = {
        {{{{.FriendshipLevel = 11, .EntityID = OTTER}}}, "no friendship level 11"},
        {{{{.FriendshipLevel = -1, .EntityID = OTTER}}}, "no friendship level -1"},
        {{{{.EntityID = OTTER, .NextVisitBoon = VisitBoon{4}}}}, "no boon 4"},
        {{{}, {{"FRIEND_NOBODY", "", {"ITEM_HUSK", 1}}}}, "FRIEND_NOBODY"},
        {{{}, {{OTTER, "", {"ITEM_NOTHING", 1}}}}, "ITEM_NOTHING"},
        {{{}, {{OTTER, "", {}}}}, "left 0 of"},
    };
    for (const auto& [friends, error] : cases) {
        PlayerSaveData save = SaveWith(1);
        save.ForestFriendManagerSaveData = friends;
        WriteSave(save);
        Restart();
        // Exactly one exception is expected per save, and taking the log empties it for the next
        // case.
        EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(Services().playerState.HasLoaded());
    }
}

}  // namespace
}  // namespace Quillmere
