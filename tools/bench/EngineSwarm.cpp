/*
 * Builds the swarm as engine content: pictures, their index and a scene go into the in-memory
 * assets, and the scene is then opened like any other. Each Update advances the engine by a
 * sixtieth of a second, and every Drifter places its node by the same Swarm::Position that BareSdl
 * uses. DrawFrame adds drawing, presenting and the same final wait, so that the two can be
 * compared.
 */
#include "EngineSwarm.h"

#include "BareSdl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"

namespace Quillmere {
namespace {

class Drifter final : public Component {
    void ReadFields(Fields& fields) override { fields.Require("index", _index); }
    void Update(float) override {
        // The place follows from the frame's index and not from elapsed time, so runs repeat
        // exactly and no error builds up.
        GetNode().SetLocalPosition(Swarm::Position(_index, GetEngine().Time().index));
    }

    int _index = 0;
};

}  // namespace

EngineSwarm::EngineSwarm(int sprites) {
    WritePictures();
    WriteScene(sprites);
    // The scene's XML names Drifter as an element, so the type is registered before the scene
    // opens.
    _engine.Components().AddBehaviours<Drifter>();
    _engine.SetScreen({Swarm::SCREEN});

    std::string problem;
    // Any message logged while the scene opens counts as a failure, and the last one becomes the
    // error's text. The handler writes to a local, so the subscription is declared after it and
    // goes first.
    const Subscription listening =
        _log.OnMessage.Subscribe([&](const LogMessage& message) { problem = message.text; });
    _engine.Scenes().OpenAsync("Swarm", SceneManager::Mode::Single);
    Update();
    if (!problem.empty()) throw Error(problem);
}

void EngineSwarm::DrawFrame() {
    Update();
    _engine.GetRenderer().Draw();
    _graphics.Present();
    BareSdl::FinishDrawing();
}

void EngineSwarm::WritePictures() {
    std::vector<std::string> entries;
    for (int i = 0; i < Swarm::PICTURES; ++i) {
        _assets.Write(fmt::format("Sprites/{}.png", i), _codecs.EncodePng(Swarm::Picture(i)));
        // Picture 3 is written as Sprites/3.png and named "3" here, the name that the scene's
        // sprite attribute uses. Doubled braces come out as single ones.
        entries.push_back(
            fmt::format(R"({{"Name": "{0}", "Size": {{"x": {1}, "y": {1}}}, "PixelsPerUnit": 1}})", i,
                        Swarm::PICTURE_SIZE));
    }
    _assets.Write("Sprites/index.json", fmt::format(R"({{"Items": [{}]}})", fmt::join(entries, ",")));
}

void EngineSwarm::WriteScene(int sprites) {
    // Half the screen's height, with one pixel per unit in the index, keeps a world unit equal to
    // a pixel, as in BareSdl.
    std::string xml = fmt::format("<Scene name='Swarm'><Camera orthographicSize='{}'/>", Swarm::SCREEN.y / 2);
    for (int i = 0; i < sprites; ++i) {
        xml += fmt::format("<SpriteRenderer sprite='{}'><Drifter index='{}'/></SpriteRenderer>",
                           i % Swarm::PICTURES, i);
    }
    xml += "<Canvas><Grid columns='5' cellSize='360 120'>";
    for (int i = 0; i < LABELS; ++i) xml += fmt::format("<Text style='outlined'>Sweet Briar {}</Text>", i);
    _assets.Write("Scenes/Swarm.xml", xml + "</Grid></Canvas></Scene>");
}

}  // namespace Quillmere
