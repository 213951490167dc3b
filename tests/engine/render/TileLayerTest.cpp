/*
 * Checks the tile layer from its cell arithmetic up to the nodes that its tiles spawn. The grid
 * test works on CellGrid alone, while the others load markup through the engine and then edit the
 * layer, so they also cover what changes after loading. Sprout gives the spawning test a component
 * that remembers where it was placed.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TileLayer.h"
#include "support/EngineTest.h"
#include "support/Throws.h"

namespace Quillmere {
namespace {

using glm::ivec2;
using glm::vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps what OnPlaced was told as text, so that one string shows both the tile's property and the
// cell.
class Sprout final : public Component, public ITileObject {
public:
    std::string planted;

private:
    void OnPlaced(ivec2 cell, const Tile& tile) override {
        planted = fmt::format("{} at {},{}", tile.Property("flowerID"), cell.x, cell.y);
    }
};

class TileLayerTest : public EngineTest {
protected:
    // The fixed name is how the component is found again, so the attributes passed in must not
    // name the layer themselves.
    TileLayer& OpenLayer(std::string_view attributes, std::string_view content) {
        Open(fmt::format("<Camera/><TileLayer name='layer' {}>{}</TileLayer>", attributes, content));
        return ComponentOf<TileLayer>("layer");
    }
};

TEST(GridTest, CellsMeetExactlyAtTheirEdges) {
    const CellGrid diamond;
    // A step in x goes right and up by (0.5, 0.25), and a step in y goes left and up by the same
    // amounts.
    EXPECT_EQ(diamond.CentreOf({1, 0}), vec2(0.5f, 0.25f));
    EXPECT_EQ(diamond.CentreOf({0, 1}), vec2(-0.5f, 0.25f));
    const CellGrid hexagon{CellShape::Hexagon, {1, 1}};
    // Rows of hexagons lie 0.75 apart, and odd ones shift right by half a cell. Row -1 must count
    // as odd and row -2 as even, which a plain remainder test for 1 would get wrong below zero.
    EXPECT_EQ(hexagon.CentreOf({0, -1}), vec2(0.5f, -0.75f));
    EXPECT_EQ(hexagon.CentreOf({0, -2}), vec2(0, -1.5f));

    // Offsets from a cell's centre to half of its corners. The side factor below mirrors them to
    // give the rest.
    const std::pair<CellGrid, std::vector<vec2>> cornersOf[] = {
        {diamond, {{0.5f, 0}, {0, 0.25f}}},
        {hexagon, {{0, 0.5f}, {0.5f, 0.25f}, {0.5f, -0.25f}}},
    };
    for (const auto& [grid, corners] : cornersOf) {
        for (const ivec2 cell : {ivec2(0, 0), {3, 1}, {-4, -1}, {2, -2}, {-1, 5}}) {
            for (const vec2 corner : corners) {
                for (const float side : {-1.0f, 1.0f}) {
                    // Just short of a corner is still this cell, and just past it is another.
                    // Negative cells are tried too, where rounding towards zero would show.
                    EXPECT_EQ(grid.CellAt(grid.CentreOf(cell) + corner * side * 0.999f), cell);
                    EXPECT_NE(grid.CellAt(grid.CentreOf(cell) + corner * side * 1.001f), cell);
                }
            }
        }
    }
    // Points exactly on a shared edge must belong to one cell. This one is midway between the
    // centres of (0, 0) and (1, 0) and goes to the upper cell, as does the next, midway between
    // (-1, 0) and (0, 0).
    EXPECT_EQ(diamond.CellAt({0.25f, 0.125f}), ivec2(1, 0));
    EXPECT_EQ(diamond.CellAt({-0.25f, -0.125f}), ivec2(0, 0));
    EXPECT_EQ(hexagon.CellAt({-0.5f, 0}), ivec2(0, 0));
    EXPECT_EQ(hexagon.CellAt({0.25f, 0.375f}), ivec2(0, 1));
}

TEST_F(TileLayerTest, ReadsItsGridUpwardsFromTheOriginAndAnswersWhileHidden) {
    TileLayer& layer = OpenLayer("origin='-1 -2' x='10' scale='2' enabled='false'", R"(
        <tile key="g" name="Grass" sprite="Garden/TileLight"/> <tile key="w"/> <tile name="Lit"/>
        g . .
        w g .)");
    // The last row of text is the lowest, so "w g ." lies at y -2 and "g . ." at y -1. The dots
    // paint nothing but still count towards the width of 3.
    EXPECT_THAT(layer.PaintedCells(), ElementsAre(ivec2(-1, -2), ivec2(0, -2), ivec2(-1, -1)));
    EXPECT_EQ(layer.GetTile({-1, -1})->name, "Grass");
    EXPECT_EQ(layer.SizeInCells(), ivec2(3, 2));
    // The centre (0.5, 0.25) is doubled by the scale and moved by x 10, giving (11, 0.5). The
    // point below is (0.5, 0.45) in the layer's own units, just under the cell's top corner at
    // 0.5.
    EXPECT_EQ(layer.CellToWorld({1, 0}), vec2(11, 0.5f));
    EXPECT_EQ(layer.WorldToCell({11, 0.9f}), ivec2(1, 0));

    layer.SetCellColor({-1, -1}, {1, 0, 0});
    layer.SetTile({-1, -1}, layer.TileNamed("Lit"));
    // A new tile does not inherit the colour set for the one before it.
    EXPECT_EQ(layer.CellColor({-1, -1}), Color());

    layer.SetTile({-3, 1}, layer.TileNamed("Lit"));
    layer.RemoveTile({-3, 1});
    layer.SetCellColor({-3, 1}, {1, 0, 0});
    EXPECT_EQ(layer.GetTile({-3, 1}), nullptr);
    // Painting (-3, 1) stretched the bounds to x -3..1 and y -2..1, hence 5 by 4, and removing the
    // tile does not shrink them again.
    EXPECT_EQ(layer.OriginCell(), ivec2(-3, -2));
    EXPECT_EQ(layer.SizeInCells(), ivec2(5, 4));
    EXPECT_THAT([&] { layer.TileNamed("Lava"); }, ThrowsWith("no tile \"Lava\""));
}

TEST_F(TileLayerTest, DrawsWhatItHoldsNow) {
    TileLayer& layer = OpenLayer("", "<tile key='g' sprite='Garden/TileLight Garden/TileDark'/>g");
    EXPECT_EQ(engine.GetRenderer().BuildDrawList().DrawCalls(), 1);
    layer.RemoveTile({0, 0});
    EXPECT_EQ(engine.GetRenderer().BuildDrawList().DrawCalls(), 0);

    std::map<const Sprite*, int> picks;
    for (int i = -50; i < 50; ++i) ++picks[layer.TileNamed("g").SpriteAt({i, i})];
    // The map is ordered by address, so either sprite may come first. Over 100 cells both should
    // turn up about 50 times.
    EXPECT_NEAR(picks.begin()->second, 50, 15);
}

TEST_F(TileLayerTest, ASpawnedNodeLearnsItsCellAndGoesWithItsTile) {
    engine.Components().AddBehaviours<Sprout>();
    assets.Write("Templates/Sprout.xml", "<Template><Node><Sprout/></Node></Template>");
    TileLayer& layer = OpenLayer("enabled='false'", R"(
        <tile key="x" template="Sprout"/> <tile name="Bare"/>
        <tile key="d" template="Sprout" properties="flowerID=DAISY"/>
        xdd)");
    // Tile x lacks the flowerID that OnPlaced asks for. Its failure is logged with its line, and
    // the sprouts after it are still placed.
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("Test.xml:2: the tile \"x\" needs")));
    const Handle<Sprout> first = layer.GetNode().Find<Sprout>();
    EXPECT_EQ(first->planted, "DAISY at 1,0");
    EXPECT_EQ(first->GetNode().Position(), layer.CellToWorld({1, 0}));

    layer.RemoveTile({1, 0});
    layer.SetTile({2, 0}, layer.TileNamed("Bare"));
    layer.SetTile({5, 5}, layer.TileNamed("d"));
    // The nodes of removed and replaced tiles go by the end of a frame, so the handle is checked
    // after one has run.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_THAT(layer.GetNode().FindAll<Sprout>(),
                ElementsAre(testing::Field(&Sprout::planted, "DAISY at 5,5")));
}

TEST_F(TileLayerTest, ABadLegendOrGridNamesItsLine) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"\n\n aa\n ab", ":4: no tile has the key \"b\""},
        {"\naa\na", ":3: expected 2 cells"},
        {"\n<tile key='a'/>", ":2: the key \"a\" is used twice"},
        {"\n<tile name='a'/>", ":2: the name \"a\" is used twice"},
        {"\n<tile key='.'/>", ":2: key: expected one character"},
        {"\n<tile/>", ":2: <tile> needs \"name\""},
        {"\n<tile key='b' properties='x'/>", ":2: properties: expected name=value"},
    };
    for (const auto& [content, error] : cases) {
        EXPECT_THAT(LoadError(fmt::format("<TileLayer><tile key='a'/>{}</TileLayer>", content)),
                    HasSubstr(error));
    }
}

}  // namespace
}  // namespace Quillmere
