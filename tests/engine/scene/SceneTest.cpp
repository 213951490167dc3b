/*
 * Checks how scenes are built, run, changed and taken down, mostly by comparing one string that
 * records the order of events. Probes write their hooks into a shared Diary, whose triggers let a
 * test act in the middle of a frame, at the moment a given hook runs. Tests call Take to drop the
 * entries of loading before the part they examine. The later tests turn to bindings, styles,
 * templates, error messages and layout.
 */
#include "engine/base/Guard.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Installer.h"
#include "engine/scene/TemplateFactory.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : Owner {
    std::string text;
    // Runs when the entry of that name is written.
    std::map<std::string, std::function<void()>> triggers;

    // The entry is added before its trigger runs, so whatever the trigger causes is written after
    // it.
    void Write(const std::string& entry) {
        text += entry + ' ';
        // The trigger is taken out of the map before it is called, so it fires once, and it may
        // add triggers or write further entries without disturbing the map.
        if (auto trigger = triggers.extract(entry)) trigger.mapped()();
    }
    std::string Take() { return std::exchange(text, {}); }
};

// Takes the diary by an Init of its own, apart from the Init of the class derived from it. Write
// follows the pointer unchecked, so no hook may write before Init has run.
class Diarist : public Component {
public:
    void Init(Diary& diary) { _diary = &diary; }

protected:
    void Write(std::string_view hook) const { _diary->Write(fmt::format("{}.{}", GetNode().Name(), hook)); }
    Diary* _diary = nullptr;
};

// Writes down its hooks, and holds a guard in a routine for as long as it lives.
class Probe final : public Diarist {
public:
    Event<> OnPoked;
    Handle<Probe> partner;
    int number = 0;
    Color color;

    void Init(Log& log) { _log = &log; }

private:
    // Besides plain values, this lets markup wire up events: a handler offered as "Answer" can be
    // named by an onPoked attribute.
    void ReadFields(Fields& fields) override {
        fields.Read("partner", partner);
        fields.Read("number", number);
        fields.Read("color", color);
        fields.Read("busy", _isBusy);
        fields.Offer("Answer", this, &Probe::Answer);
        fields.Connect("onPoked", OnPoked);
    }
    void OnCreate() override { Write("create"); }
    void Start() override {
        Write("start");
        if (_isBusy) StartRoutine(Live());
    }
    // Quiet unless busy, so that tests which don't study the frame loop need not list its entries.
    void Update(float) override {
        if (_isBusy) Write("update");
    }
    void LateUpdate(float) override {
        if (_isBusy) Write("late");
    }
    void OnDestroy() override { Write("destroy"); }
    void Answer() { Write("answer"); }

    Routine Live() {
        // The loop below never ends, so the guard's entry is written when the routine itself is
        // destroyed. It writes through this, so the probe and its diary must still exist then.
        const Guard guard(*_diary, *_log, [this] { Write("guard"); });
        for (;;) {
            // Waiting comes first, so nothing is written in the frame that starts the routine.
            co_await NextFrame();
            Write("routine");
        }
    }

    Log* _log = nullptr;
    bool _isBusy = false;
};

// Can be made only where a Probe is bound under the name "Chosen".
class Needy final : public Component {
public:
    void Init(Named<Probe, "Chosen"> chosen) { probe = &chosen.value; }
    Handle<Probe> probe;
};

// Require turns a missing attribute into a load error, so the handle is set by the time it is
// dereferenced for the binding.
class ProbeInstaller final : public Installer {
    void ReadFields(Fields& fields) override { fields.Require("probe", _probe); }
    void InstallBindings(Scope& scope) override { scope.Bind(*_probe, "Chosen"); }
    Handle<Probe> _probe;
};

struct Scenes : EngineTest {
    Diary diary;

    Scenes() {
        engine.Components().AddBases<Diarist>();
        engine.Components().AddElements<Probe>();
        engine.Components().AddBehaviours<Needy, ProbeInstaller>();
        // Bound for the whole application, so probes in different scenes write to the same diary
        // and their order can be compared.
        engine.ApplicationScope().Bind(diary);
    }
    // Needs a scene called "Test", which is the name Open gives when a test passes none.
    void Spawn(std::string name) {
        engine.Scenes().FindScene("Test")->Root().CreateChild(std::move(name)).Add<Probe>();
    }
};

TEST_F(Scenes, AFrameRunsItsPhasesInOrder) {
    Open("<Probe id='a' busy='true'/><Probe id='doomed'/>");
    diary.Take();

    engine.AddTicker([&] { diary.Write("tick"); });
    // The asset does not exist, but the callback still comes in the next frame, ahead of the
    // tickers.
    engine.Assets().LoadAsync<TextAsset>("Assets/None", [&](const TextAsset*) { Spawn("early"); });
    diary.triggers["a.update"] = [&] {
        Spawn("late");
        NodeNamed("doomed").Destroy();
    };
    EXPECT_EQ(diary.text, "");
    RunFrames(1);
    // A node made before the updates starts at once, while one made during them is created there
    // and starts after the late updates. Destruction comes last, even though it was asked for
    // during the update.
    EXPECT_EQ(
        diary.Take(),
        "early.create early.start tick a.update late.create a.routine a.late late.start doomed.destroy ");

    engine.RunFrame(5);
    // A frame of 5 seconds is cut to a thirtieth, so a long stall does not become one huge step.
    EXPECT_FLOAT_EQ(engine.Time().delta, 1 / 30.0f);
}

TEST_F(Scenes, AnInactiveNodeIsCreatedButStartsWhenFirstShown) {
    Open("<Node id='lid' active='false'><Probe id='a'/></Node>");
    EXPECT_EQ(diary.Take(), "a.create ");

    // The first showing starts the probe. The second adds nothing, since Start runs once in a
    // component's life.
    for (const char* expected : {"a.start ", ""}) {
        NodeNamed("lid").SetActive(true);
        RunFrames(1);
        NodeNamed("lid").SetActive(false);
        EXPECT_EQ(diary.Take(), expected);
    }
}

TEST_F(Scenes, DestructionWaitsForTheFramesEndAndTakesRoutinesAndHandles) {
    Open("<Probe id='a' busy='true' partner='#b'><Probe id='b'/></Probe>");
    const Handle<Probe> a = &ComponentOf<Probe>("a");
    diary.Take();
    // Destroying a twice, and b both directly and through its parent, must still give one entry
    // each. Until the frame ends the handle stays valid, but a search no longer finds the node.
    diary.triggers["a.update"] = [&] {
        a->partner->GetNode().Destroy();
        a->GetNode().Destroy();
        a->GetNode().Destroy();
        EXPECT_TRUE(a);
        EXPECT_EQ(engine.Scenes().Find<Probe>(), nullptr);
    };
    RunFrames(2);

    // The routine still has its turn in this frame, but LateUpdate is skipped. The child goes
    // before its parent, and the guard after its owner's OnDestroy. The second frame adds nothing.
    EXPECT_EQ(diary.Take(), "a.update a.routine b.destroy a.destroy a.guard ");
    EXPECT_FALSE(a);
}

TEST_F(Scenes, AnExceptionEndsOnlyTheHookItLeft) {
    // The entry is written before the trigger throws, so a.start still appears below, and b
    // carries on with its whole frame.
    diary.triggers["a.start"] = [] { throw std::out_of_range("no such petal"); };
    Open("<Probe id='a'/><Probe id='b' busy='true'/>");

    EXPECT_EQ(diary.Take(), "a.create b.create a.start b.start b.update b.late ");
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre("no such petal"));
}

TEST_F(Scenes, AChangeCreatesTheNewDestroysTheOldReportsAndThenAnswers) {
    Open("<Probe id='old'/>", "Old");
    WriteScene("New", "<Probe id='new'/>");
    diary.Take();

    SceneManager& scenes = engine.Scenes();
    scenes.LoadAsync("New", [&](const SceneManager::LoadResult& result) {
        // Both requests made in this callback are carried out in the same frame. A second request
        // to unload a scene already on its way out is refused.
        EXPECT_TRUE(scenes.UnloadAsync("Old", [&] { diary.Write("unloaded"); }));
        EXPECT_FALSE(scenes.UnloadAsync("Old"));
        scenes.ActivateAsync(*result.scene, [&] { diary.Write("activated"); });
        diary.Write("loaded");
    });
    RunFrames(1);
    // "loaded" comes first because the callback finishes before its requests are acted on. The new
    // scene exists before the old one goes, and it starts after both answers.
    EXPECT_EQ(diary.Take(), "loaded new.create old.destroy unloaded activated new.start ");
}

TEST_F(Scenes, OneRemovedAndAddedInAFrameIsGoneBeforeItIsMadeAgain) {
    Open("<Probe id='a'/>");
    Open("<Probe id='other'/>", "Other");
    diary.Take();

    // Asked for in the opposite order, and still the old copy is destroyed before the new one is
    // created.
    engine.Scenes().OpenAsync("Test", SceneManager::Mode::Additive);
    engine.Scenes().UnloadAsync("Test");
    RunFrames(1);
    EXPECT_EQ(diary.Take(), "a.destroy a.create a.start ");

    // Single mode closes the other open scene as well as replacing this one.
    engine.Scenes().OpenAsync("Test", SceneManager::Mode::Single);
    RunFrames(1);
    EXPECT_EQ(diary.Take(), "a.destroy other.destroy a.create a.start ");
}

TEST_F(Scenes, AScenesScopeServesItsTemplatesAndNoOtherScene) {
    struct Factory : TemplateFactory<Needy> {
        using TemplateFactory::Make;
        using TemplateFactory::TemplateFactory;
    };
    assets.Write("Templates/Needy.xml", "<Template><Needy/></Template>");
    Scene& scene = Open("<Needy id='needy'/><ProbeInstaller probe='#b'/><Probe id='a'/><Probe id='b'/>");
    const Factory factory(scene.GetScope(), "Needy", [&]() -> Node& { return scene.Root(); });
    // The needy node stands before the installer in the markup and is served all the same, so
    // bindings are in place before components ask for them.
    EXPECT_EQ(ComponentOf<Needy>("needy").probe->GetNode().Name(), "b");
    EXPECT_EQ(factory.Make().probe->GetNode().Name(), "b");

    // This scene has no installer, and the binding in the first does not reach it. The component
    // fails with its line, and its node is not left behind.
    Open("\n<Needy id='stranger'/>", "Other");
    EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre(HasSubstr("Other.xml:2: Nothing is bound as")));
    EXPECT_EQ(engine.Scenes().FindNode("stranger"), nullptr);
}

TEST_F(Scenes, StylesAndTemplatesGiveDefaultsPartsAndIDsOfTheirOwn) {
    // The three styles build on each other: the first sets a default for probes, "inky" mixes a
    // theme colour with an opacity, and "framed" takes over "inky" and adds parts. The $ names are
    // filled from the element's attributes, and its children go where the Slot stands. No ribbon
    // is given, so that node is left out.
    assets.Write("Config/Theme.xml", R"(<Theme>
        <Colors ink="#ff0000"/>
        <Style for="Probe" number="1"/>
        <Style for=".inky" color="ink 0.5"/>
        <Style for="Probe.framed" base="inky" partner="#inner">
            <Probe id="inner" number="$innerNumber"><Slot/></Probe>
            <Node name="ribbon" if="$ribbon"/>
        </Style></Theme>)");
    // The size2 on the template is a default, which the right copy replaces with 9. The ids inside
    // belong to their copy, so "#second" leads to a different probe in left and in right.
    assets.Write("Templates/Pair.xml", R"(<Template size2="7">
        <Probe id="first" partner="#second" onPoked="Answer"><Probe id="second" number="$size2"/></Probe></Template>)");
    Open(R"(<Probe id="framed" style="framed" innerNumber="4"><Node id="content"/></Probe>
            <Use id="left" template="Pair" number="2"/> <Use id="right" template="Pair" size2="9"/>
            <Probe id="fan" partner="#right"/>)");

    const Probe& framed = ComponentOf<Probe>("framed");
    EXPECT_EQ(framed.number, 1);
    EXPECT_EQ(framed.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(framed.partner->number, 4);
    EXPECT_EQ(NodeNamed("content").Parent(), &framed.partner->GetNode());
    EXPECT_EQ(engine.Scenes().FindNode("ribbon"), nullptr);

    // An attribute on Use that is not a parameter goes to the template's top element, so number 2
    // lands on the first probe.
    EXPECT_EQ(ComponentOf<Probe>("left").number, 2);
    EXPECT_EQ(ComponentOf<Probe>("left").partner->number, 7);
    EXPECT_EQ(ComponentOf<Probe>("fan").partner->partner->number, 9);
    diary.Take();
    ComponentOf<Probe>("right").OnPoked.Raise();
    EXPECT_EQ(diary.Take(), "right.answer ");
}

TEST_F(Scenes, AMalformedFileIsAnErrorWithFileAndLine) {
    assets.Write("Templates/Loop.xml", "<Template>\n<Node><Use template='Loop'/></Node></Template>");
    const std::pair<const char*, const char*> cases[] = {
        {"\n<Node>", ".xml:2: Start-end tags mismatch"},
        {"\n\n<Gnome/>", ".xml:3: unknown element <Gnome>"},
        {"<Probe>\n<tile/></Probe>", ".xml:2: unknown element <tile>"},
        {"<Probe\nnumbre='1'/>", ".xml:2: <Probe> has no attribute \"numbre\""},
        {"<Probe number='many'/>", ".xml:1: number: expected a whole number, found \"many\""},
        {"<Probe partner='#nobody'/>", ".xml:1: partner: expected # and an id"},
        {"<Probe partner='#n'/><Node id='n'/>", ".xml:1: partner: expected a node with the right component"},
        {"<Probe onPoked='Dance'/>", ".xml:1: unknown handler \"Dance\""},
        {"<Probe id='a'/>\n<Probe id='a'/>", ".xml:2: the id \"a\" is used twice"},
        {"<ProbeInstaller/>", ".xml:1: <ProbeInstaller> needs \"probe\""},
        {"<SpriteRenderer sprite='Nope'/>", ".xml:1: sprite: there is no Assets/Sprites/Nope.png"},
        {"<Node style='fancy'/>", ".xml:1: <Node> has no style \"fancy\""},
        {"<Use template='Loop'/>", "Loop.xml:2: a template or style contains itself"},
    };
    for (const auto& [elements, message] : cases) EXPECT_THAT(LoadError(elements), HasSubstr(message));
    // No probe was created, not even by markup whose fault comes after a sound element.
    EXPECT_EQ(diary.text, "");
}

TEST_F(Scenes, AnchoredNodesFollowTheScreensShape) {
    Open(R"(<Canvas><Node id="bar" anchor="fill-top" margin="100 0" height="80" y="-20">
                <Node id="end" anchor="right" size="60"/></Node></Canvas>)");
    // On a screen 1920 by 1080, margins of 100 leave 100 to 1820. The top edge is 20 below 1080,
    // and the height of 80 gives 980.
    EXPECT_EQ(NodeNamed("bar").WorldRect(), (Rect{{100, 980}, {1820, 1060}}));

    engine.SetScreen({{1200, 540}});
    // Half the height halves all lengths: the bar now ends at 1200 - 50 = 1150 and spans 490 to
    // 530. The end piece, 30 wide, is centred on 510.
    EXPECT_EQ(NodeNamed("end").WorldRect(), (Rect{{1120, 495}, {1150, 525}}));

    // A position set by hand reads back as given, in spite of the anchor.
    NodeNamed("end").SetPosition({10, 20});
    EXPECT_EQ(NodeNamed("end").Position(), glm::vec2(10, 20));
}

}  // namespace
}  // namespace Quillmere
