/*
 * Checks how SteadyStart finds the opening triangles that successive frames share, and when it
 * plans to draw them on a canvas and copy that instead. A frame runs from Begin through its Add
 * calls to End, which returns the plan: whether to draw the canvas, whether to copy it, and from
 * which triangle to draw the rest. Nothing is rendered, so the tests read the plans alone. They
 * cover keeping a start, dropping it after a change, refusing one that covers too little, and
 * extending it later.
 */
#include <gmock/gmock.h>

#include "engine/platform/desktop/SteadyStart.h"

namespace Quillmere {
namespace {

constexpr glm::ivec2 SCREEN{100, 100};
constexpr Color SKY{0, 0, 1};
// Corners go round the rectangle, so the two triangles share the diagonal from 0 to 2.
constexpr std::array QUAD{0, 1, 2, 0, 2, 3};

// Two triangles over a rectangle of the screen, in the screen's pixels.
void AddRect(SteadyStart& frame, const Rect& rect, TextureID texture = TextureID{0}) {
    std::vector<Vertex> corners;
    for (const glm::vec2 corner :
         {rect.min, glm::vec2(rect.max.x, rect.min.y), rect.max, glm::vec2(rect.min.x, rect.max.y)})
        corners.push_back({corner, Pixel(255), {0, 0}});
    frame.Add(texture, corners, QUAD, std::nullopt);
}

const Rect WHOLE{{0, 0}, SCREEN};

// A backdrop over the whole screen twice, the second half of it in another call; then a bee at `beeLeft`.
SteadyStart::Plan DrawGarden(SteadyStart& frame, float beeLeft, Color clear = SKY) {
    frame.Begin(clear, SCREEN);
    AddRect(frame, WHOLE);
    AddRect(frame, WHOLE, TextureID{1});
    // The bee has the same texture as the second backdrop, so the end of the shared start has to
    // be found by comparing triangles, not by a change of texture.
    AddRect(frame, Rect::Around({beeLeft, 50}, {10, 10}), TextureID{1});
    return frame.End();
}

TEST(SteadyStart, AStartThatHoldsSteadyIsDrawnOnceOnTheCanvasThenCopied) {
    SteadyStart frame;
    std::vector<std::tuple<bool, bool, std::size_t>> plans;
    for (int i = 0; i < 6; ++i) {
        // The bee moves ten pixels a frame, so its triangles differ each time and the shared start
        // ends at triangle 4.
        const SteadyStart::Plan plan = DrawGarden(frame, 10.0f * static_cast<float>(i));
        plans.emplace_back(plan.drawsStart, plan.copiesStart, plan.from);
    }
    using Plan = std::tuple<bool, bool, std::size_t>;
    // The first frame has none before it; then three frames must share the two backdrops' four triangles.
    EXPECT_THAT(plans,
                testing::ElementsAre(Plan{false, false, 0}, Plan{false, false, 0}, Plan{false, false, 0},
                                     Plan{true, true, 4}, Plan{false, true, 4}, Plan{false, true, 4}));
}

TEST(SteadyStart, AChangeToTheKeptStartHasItDrawnAgainBeforeItIsCopied) {
    // Four frames are what it takes to have the canvas drawn, as the test above shows.
    const auto keep = [](SteadyStart& frame) {
        for (int i = 0; i < 4; ++i) DrawGarden(frame, 10.0f * static_cast<float>(i));
    };
    struct Case {
        const char* change;
        std::function<SteadyStart::Plan(SteadyStart&)> draw;
    };
    const std::vector<Case> cases{
        {"the backdrop moves",
         [](SteadyStart& frame) {
             frame.Begin(SKY, SCREEN);
             // Shifted by one pixel, the very first triangles differ. The unchanged second
             // backdrop is no help, since a start has to match from the beginning.
             AddRect(frame, {{1, 0}, glm::vec2(SCREEN)});
             AddRect(frame, WHOLE, TextureID{1});
             return frame.End();
         }},
        {"the backdrop's picture changes",
         [](SteadyStart& frame) {
             // New pixels in a texture leave the triangles identical, so comparing frames can't
             // reveal the change and the caller has to announce it.
             frame.Forget();
             return DrawGarden(frame, 0);
         }},
        {"the sky changes colour", [](SteadyStart& frame) { return DrawGarden(frame, 0, {1, 0, 0}); }},
        {"the screen is resized",
         [](SteadyStart& frame) {
             frame.Begin(SKY, SCREEN + 1);
             AddRect(frame, WHOLE);
             return frame.End();
         }},
        {"a frame was begun and never ended",
         [](SteadyStart& frame) {
             // This frame is cut off by the Begin inside DrawGarden. Its triangles must not be
             // counted into the next frame.
             frame.Begin(SKY, SCREEN);
             AddRect(frame, WHOLE);
             return DrawGarden(frame, 0);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        SteadyStart frame;
        keep(frame);
        const SteadyStart::Plan changed = test.draw(frame);
        // The frame that brings the change is drawn whole, from triangle 0.
        EXPECT_FALSE(changed.copiesStart);
        EXPECT_EQ(changed.from, 0u);
        // The first copy after the change is of a canvas drawn anew.
        std::vector<SteadyStart::Plan> after;
        // One frame more than FRAMES_TO_KEEP, because the first may share nothing with the changed
        // frame before it.
        for (int i = 0; i <= SteadyStart::FRAMES_TO_KEEP; ++i)
            after.push_back(DrawGarden(frame, 5.0f * static_cast<float>(i)));
        const auto copy = std::ranges::find_if(after, &SteadyStart::Plan::copiesStart);
        ASSERT_NE(copy, after.end());
        // A copy without a fresh drawing would show the canvas from before the change.
        EXPECT_TRUE(copy->drawsStart);
    }
}

TEST(SteadyStart, AStartThatCoversTooLittleIsNeverKept) {
    SteadyStart frame;
    for (int i = 0; i < 10; ++i) {
        frame.Begin(SKY, SCREEN);
        AddRect(frame, WHOLE);
        // Two whole backdrops, 2 screens, are enough to be kept in the tests above, whereas 1 +
        // 0.4 is not.
        AddRect(frame, {{0, 0}, {100, 40}});  // 1.4 screens, all told
        AddRect(frame, Rect::Around({static_cast<float>(i), 50}, {10, 10}));
        EXPECT_FALSE(frame.End().copiesStart);
    }
}

// The backdrop moved in the first frames, which shared only a strip at the top.
TEST(SteadyStart, AStartThatSharedTooLittleAtFirstIsKeptOnceItSharesMore) {
    SteadyStart frame;
    bool isCopied = false;
    for (int i = 0; i < 12 && !isCopied; ++i) {
        frame.Begin(SKY, SCREEN);
        AddRect(frame, {{0, 0}, {100, 10}});
        // Moves until frame 4 and then stands still. Up to there the frames share the strip, 0.1
        // screens; afterwards they share 0.1 + 0.96 + 1 = 2.06 screens. The early, small match
        // must not settle the matter for good.
        AddRect(frame, {{static_cast<float>(std::min(i, 4)), 0}, glm::vec2(SCREEN)});
        AddRect(frame, WHOLE);
        AddRect(frame, Rect::Around({10.0f * static_cast<float>(i), 50}, {10, 10}));
        isCopied = frame.End().copiesStart;
    }
    EXPECT_TRUE(isCopied);
}

TEST(SteadyStart, AKeptStartGrowsOnceWhatMovedAfterItHasStoodStillAWhile) {
    SteadyStart frame;
    for (int i = 0; i < 4; ++i) DrawGarden(frame, 10.0f * static_cast<float>(i));
    // The bee now rests at 0, but the kept start stays at four triangles and its canvas is reused,
    // so a brief halt doesn't cost a redraw.
    for (int i = 0; i < SteadyStart::FRAMES_TO_GROW; ++i) {
        const SteadyStart::Plan still = DrawGarden(frame, 0);
        EXPECT_FALSE(still.drawsStart);
        EXPECT_EQ(still.from, 4u);
    }
    const SteadyStart::Plan grown = DrawGarden(frame, 0);
    EXPECT_TRUE(grown.drawsStart);
    // The bee's two triangles have joined the four of the backdrops, and the canvas is drawn again
    // to include them.
    EXPECT_EQ(grown.from, 6u);
}

}  // namespace
}  // namespace Quillmere
