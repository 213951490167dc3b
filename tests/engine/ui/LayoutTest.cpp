/*
 * Lays out small pieces of markup and compares the resulting boxes, then watches how much work
 * later changes cause. Boxes are rounded and read as left, top, width and height from the screen's
 * upper left corner. Changes made in code show up after the next frame, or at once when a layout
 * is forced. The visit counter tells how many nodes a change has touched.
 */
#include "engine/ui/Grid.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITest.h"

namespace Quillmere {
namespace {

using LayoutTest = UITest;

TEST_F(LayoutTest, PlacesChildren) {
    // In the first case 5 of padding, 20 of node and a gap of 10 make 35, and the lower node is
    // centred at 5 + (40 - 20) / 2 = 15. Spare room goes out by share: 140 - 20 = 120 splits into
    // 40 and 80 for grow 1 and 2. The first grid fits two cells, 40 + 10 + 40 = 90, and halves the
    // spare 10, hence the left edge at 5.
    const std::pair<std::string, std::string> cases[] = {
        {"<Row gap='10' padding='5'><Node size='20 40'/><Node id='it' size='30 20'/></Row>", "35 15 30 20"},
        {"<Row gap='10'><Node size='20' active='false'/><Node size='9' floating='true'/><Text/>"
         "<Node id='it' size='20'/></Row>",
         "0 0 20 20"},
        {"<Row width='100' justify='end' align='bottom' height='50'><Node id='it' size='20'/></Row>",
         "80 30 20 20"},
        {"<Row width='140' gap='0'><Node size='20'/><Node grow='1'/><Node id='it' grow='2' "
         "height='20'/></Row>",
         "60 0 80 20"},
        {"<Row width='100' gap='0'><Node id='it' minWidth='30' height='8'/><Image sprite='UI/Card' "
         "height='8'/>"
         "</Row>",
         "0 0 30 8"},
        {"<Column width='100' padding='10'><Node id='it' height='20' margin='-10 0'/></Column>",
         "0 10 100 20"},
        {"<Column width='100'><Node id='it' size='20'/></Column>", "40 0 20 20"},
        {"<Column maxHeight='300' gap='0'><Node size='100'/>"
         "<ScrollView id='it' width='100'><Node height='900'/></ScrollView></Column>",
         "0 100 100 200"},
        {"<Row><Image id='it' sprite='UI/Icons/Gear' height='36'/></Row>", "0 0 36 36"},
        {"<Grid width='100' cellSize='40' spacing='10'><Node/><Node/><Node id='it'/></Grid>", "5 50 40 40"},
        {"<Grid columns='2' cellSize='40' centerLastRow='true'><Node/><Node/><Node id='it'/></Grid>",
         "20 40 40 40"},
    };
    // Taken by value, because the markup is changed below.
    for (auto [xml, box] : cases) {
        // Adds the attribute right after the first tag's name, so "<Row gap=" becomes "<Row
        // anchor='top-left' gap=". This puts the container into the corner that Box counts from.
        Show(xml.insert(xml.find_first_of(" >"), " anchor='top-left'"));
        EXPECT_EQ(Box("it"), box) << xml;
        // Each case uses the id "it" again, so the old canvas has to go before the next lookup.
        NodeNamed("Canvas").Destroy();
    }
}

TEST_F(LayoutTest, WrappedTextMakesItsContainersTallerInTheSameFrame) {
    Show("<Column id='card' width='400'><Row><Node size='100 10'/><Text id='text'>Hi</Text></Row></Column>");
    const float oneLine = NodeNamed("card").Size().y;

    ComponentOf<Text>("text").SetText("Bees gather nectar all the day long");
    RunFrames(1);
    // The 400 less the node's 100 and the row's default gap of 16.
    EXPECT_FLOAT_EQ(NodeNamed("text").Size().x, 284);
    EXPECT_FLOAT_EQ(NodeNamed("card").Size().y, 3 * oneLine);

    NodeNamed("text").Destroy();
    RunFrames(1);
    // Without the text, the 10 high node alone sets the height.
    EXPECT_EQ(NodeNamed("card").Size().y, 10);
}

TEST_F(LayoutTest, VisitsOnlyWhatChanged) {
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += fmt::format("<Row style='row'><Text id='t{}'>1</Text><Slider/></Row>", i);
    Show(fmt::format("<Column id='list' width='900'>{}</Column>", rows));
    const auto settled = engine.Layout().Visits();

    Node& list = NodeNamed("list");
    // Moving, scaling and fading leave sizes alone, and a text set to what it already says is no
    // change, so none of these may cause a visit.
    list.SetAnchoredPosition({30, 7});
    list.SetScale(0.5f);
    list.SetOpacity(0.5f);
    ComponentOf<Text>("t3").SetText("1");
    RunFrames(3);
    EXPECT_EQ(engine.Layout().Visits(), settled);

    ComponentOf<Text>("t3").SetText("100");
    RunFrames(3);
    EXPECT_EQ(engine.Layout().Visits(), settled + 5)
        << "the scene, the canvas, the list, one row and its text";
}

TEST_F(LayoutTest, CanBeForcedForAHiddenNodeInTheWorld) {
    Open(
        "<SortingGroup scale='0.01' active='false'><Grid id='grid' cellSize='100'><Node/><Node/></Grid>"
        "</SortingGroup>");
    ComponentOf<Grid>("grid").SetColumns(1);
    ComponentOf<Grid>("grid").SetSpacing({0, 100});
    // An inactive node is not reached by running frames, so the layout is asked for. Two cells of
    // 100 with 100 between them are 300 high, or 3 at a scale of 0.01.
    LayOutNow(NodeNamed("grid"));
    EXPECT_NEAR(NodeNamed("grid").WorldRect().Size().y, 3, 1e-4);
}

TEST_F(LayoutTest, SizesAndAnchorsSetInCodeHold) {
    Show("<Image id='icon' sprite='UI/Icons/Gear'/><Image id='bar' sprite='UI/SliderFill' anchor='fill'/>");
    // Both horizontal anchors now lie at 0, which leaves no width. The next layout must keep that,
    // and must not put the picture's own size back on the icon.
    NodeNamed("bar").SetAnchorMaxX(0);
    NodeNamed("icon").SetSize({10, 20});
    RunFrames(1);
    EXPECT_EQ(NodeNamed("icon").Size(), glm::vec2(10, 20));
    EXPECT_EQ(NodeNamed("bar").Size().x, 0);
}

TEST_F(LayoutTest, TheThemesCardFitsEveryScreen) {
    Show(R"(<Column id='card' style='card' width='900' gap='24' title='Settings' titleId='heading'>
              <Row><Text>Music</Text><Slider id='music' grow='1'/></Row>
              <Button style='danger'>Reset Game</Button>
            </Column>)");
    EXPECT_EQ(ComponentOf<Text>("heading").GetText(), "Settings");
    // One screen is 4:3 and the other 20:9, so the canvas has to scale well both for a tall screen
    // and for a wide one.
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), {1600, 720}}) {
        engine.SetScreen({size});
        RunFrames(1);
        const Rect card = NodeNamed("card").WorldRect();
        const Rect header = NodeNamed("CardHeader").WorldRect();
        EXPECT_LT(glm::distance(card.Centre(), glm::vec2(size) / 2.0f), 0.01f);
        // The header shares the card's upper right corner, so it lies on the edge and not inside
        // the padding.
        EXPECT_LT(glm::distance(card.max, header.max), 0.01f);
        EXPECT_GT(NodeNamed("music").Size().x, 600);
    }
}

}  // namespace
}  // namespace Quillmere
