/*
 * Turns the words of a condition into a function that tells whether it holds and what was found.
 * Parsing takes the arguments off the command once, but the game is looked at only when the
 * function is called, so the same condition can be asked again while the game runs. The functions
 * refer to the playthrough and must not outlive it.
 */
#include "Conditions.h"

#include "Sight.h"
#include "engine/base/Json.h"
#include "hive/merge/MergeTableGridManager.h"

namespace Quillmere {
namespace {

using Texts = std::vector<std::string>;

// The projection may be a pointer to a member as well as a function, since transform invokes it.
template <class Range, class Projection>
Texts TextsOf(const Range& range, Projection text) {
    Texts texts;
    std::ranges::transform(range, std::back_inserter(texts), text);
    return texts;
}

Condition AnyContains(std::string part, std::function<Texts()> source) {
    // Copies the name and the source, because the parameters are gone by the time the condition is
    // asked.
    return [=] {
        const Texts texts = source();
        return Verdict{
            std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != text.npos; }),
            texts};
    };
}

Condition AnyEquals(std::string name, std::function<Texts()> source) {
    return [=] {
        const Texts texts = source();
        return Verdict{std::ranges::count(texts, name) > 0, texts};
    };
}

Condition HasValue(Command& command, std::function<Answer()> source) {
    const Answer::json_pointer pointer(command.Text());
    // Taken as written, because JSON needs the quotes of a string. Malformed JSON throws here,
    // before the game is asked.
    const Answer expected = Answer::parse(command.Word());
    return [=] {
        const Answer document = source();
        // A place that is not in the document is found as null, so expecting null holds there too.
        const Answer found = document.contains(pointer) ? document[pointer] : Answer();
        return Verdict{found == expected, found};
    };
}

Condition HoldsItem(Command& command, std::function<int(const std::string&)> amountOf) {
    const std::string id = command.Text();
    const int count = command.Number<int>();
    return [=] {
        const int held = amountOf(id);
        // The count must match exactly: with 5 held, a condition that asks for 3 does not hold.
        return Verdict{held == count, held};
    };
}

Texts ScenesOf(const Sight& sight) {
    Texts scenes = sight.Overlays();
    scenes.push_back(sight.CurrentScene());
    return scenes;
}

Answer SavedFile(Playthrough& play) {
    // Text that is not JSON gives a discarded value instead of an exception, and HasValue finds
    // null at the places below its root.
    return Answer::parse(play.GetStorage().Read(SaveManager::SAVE_FILE_NAME).value_or(""), nullptr, false);
}

int SavedAmount(Playthrough& play, const std::string& id) {
    const std::string text = play.GetStorage().Read(SaveManager::SAVE_FILE_NAME).value_or("{}");
    const auto save = Json::FromText<PlayerSaveData>(text, SaveManager::SAVE_FILE_NAME);
    int amount = 0;
    // An item may lie in several categories: 2 in one and 3 in another make 5.
    for (const auto& [category, items] : save.InventoryCategories) amount += items.GetAmount(id);
    return amount;
}

// "table 2,-1 ITEM_002b" names a merge-table cell by its column and row; "-" stands for an empty one.
Condition TableHolds(Command& command, Playthrough& play) {
    const std::string cellText = command.Word();
    const std::size_t comma = cellText.find(',');
    if (comma == cellText.npos) throw Error("\"{}\" is not a cell.", cellText);
    // "2,-1" splits into 2 and -1. A part that does not begin with a number makes stoi throw,
    // which fails the line.
    const HexCoordinates cell{std::stoi(cellText.substr(0, comma)), std::stoi(cellText.substr(comma + 1))};
    const std::string expected = command.Text();
    return [&play, cell, expected] {
        const std::string held = play.Services().mergeTableGridManager.GetItemAtIndex(cell).value_or("-");
        return Verdict{held == expected, held};
    };
}

// Text is read at 26 pixels of a 1080 high screen or more, and a label shrinks no further than that.
constexpr float SMALLEST_TEXT = 26;
// What a size's rounding on the way to the screen may take off.
constexpr float ROUNDING = 0.25f;

// Every text on the screen, at the size it is shown at, under the world's camera or on a canvas.
Condition AllReadable(Playthrough& play) {
    return [&play] {
        Answer small = Answer::array();
        const Sight sight(play);
        for (const Sight::Label& label : sight.Labels()) {
            // A size of 25.8 passes, since 26.05 is not below 26, but 25.7 gives 25.95 and is
            // listed.
            if (label.designSize + ROUNDING < SMALLEST_TEXT)
                small.push_back(fmt::format("{} ({:.1f})", label.text, label.designSize));
        }
        return Verdict{small.empty(), small};
    };
}

}  // namespace

// The lambdas below capture by reference but use only the playthrough, which belongs to the
// caller, so they stay valid after this returns. A local such as the kind must not be captured
// that way.
Condition ParseCondition(Command& command, Playthrough& play) {
    const std::string kind = command.Word();
    if (kind == "text")
        return AnyContains(command.Text(),
                           [&] { return TextsOf(Sight(play).Labels(), &Sight::Label::text); });
    if (kind == "readable") return AllReadable(play);
    if (kind == "scene") return AnyEquals(command.Text(), [&] { return ScenesOf(Sight(play)); });
    if (kind == "item")
        return HoldsItem(command,
                         [&](const std::string& id) { return play.Services().inventory.GetAmount(id); });
    if (kind == "savedItem")
        return HoldsItem(command, [&](const std::string& id) { return SavedAmount(play, id); });
    if (kind == "save") return HasValue(command, [&] { return CurrentSave(play); });
    if (kind == "saved") return HasValue(command, [&] { return SavedFile(play); });
    if (kind == "table") return TableHolds(command, play);
    if (kind == "file") return AnyEquals(command.Text(), [&] { return play.GetStorage().List(""); });
    // Asking does not use up warnings, sounds, urls or analytics, but the device command takes
    // them away, so a condition after it sees only what came later.
    if (kind == "warning") return AnyContains(command.Text(), [&] { return play.Happened().warnings; });
    if (kind == "sound") return AnyContains(command.Text(), [&] { return play.Happened().sounds; });
    if (kind == "url") return AnyContains(command.Text(), [&] { return play.Device().system.urls; });
    if (kind == "analytics") {
        return AnyEquals(command.Text(), [&] {
            return TextsOf(play.Device().telemetry.events, &SimulatedTelemetry::Record::name);
        });
    }
    if (kind == "notification") {
        return AnyEquals(command.Text(), [&] {
            return TextsOf(play.Device().notifier.pending, &Notifier::Notification::title);
        });
    }
    if (kind != "not") throw Error("\"{}\" is not a condition.", kind);

    // The inner condition is parsed now, so its errors show at once. What it found is passed on
    // unchanged, for the message to show what was there.
    return [inner = ParseCondition(command, play)] {
        const Verdict verdict = inner();
        return Verdict{!verdict.holds, verdict.found};
    };
}

Answer CurrentSave(Playthrough& play) {
    const PlayerState& state = play.Services().playerState;
    // Null until the player state has loaded.
    return state.HasLoaded() ? Answer::parse(Json::ToText(state.GatherSaveData())) : Answer();
}

}  // namespace Quillmere
