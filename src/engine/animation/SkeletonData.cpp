/*
 * Loads a skeleton's XML into one SkeletonData, starting with the file it extends, so that the
 * later file's values land on top of the base's. Within a file, bones come first, then pieces,
 * skins and clips, because names are looked up among what has been read so far. Parts are only
 * ever appended, so a part's index serves as its identity in parents, skins, tracks and the
 * drawing order. The code after each Fail call relies on that call not returning.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/scene/Fields.h"

namespace Quillmere {
namespace {

using Part = SkeletonData::Part;

constexpr int MAX_DEPTH = 16;

// One attribute can drive several channels: "scale" is listed twice and so yields a track for each
// axis. The null member marks the channel whose keys hold sprites instead of numbers.
constexpr std::pair<std::string_view, float PartPose::*> CHANNELS[] = {
    {"x", &PartPose::x},
    {"y", &PartPose::y},
    {"rotation", &PartPose::rotation},
    {"scale", &PartPose::scaleX},
    {"scale", &PartPose::scaleY},
    {"scaleX", &PartPose::scaleX},
    {"scaleY", &PartPose::scaleY},
    {"opacity", &PartPose::opacity},
    {"sprite", nullptr},
};

// "-" stands for none.
const Sprite* ParseSprite(const FieldText& field) {
    const Sprite* sprite = nullptr;
    // With "-" an extending file can take away a picture that the piece inherited.
    if (field.text != "-") Parse(field, sprite);
    return sprite;
}

// Either every key is "seconds:value", or none is and they share the period evenly.
std::vector<Track::Key> ParseKeys(const FieldText& field, const Track& track) {
    std::vector<std::string> words;
    Parse(field, words);
    if (words.empty()) field.Fail("keys");

    const bool isTimed = field.text.find(':') != std::string_view::npos;
    const bool jumps = !track.channel || track.blend == Blend::Step;
    // Blended keys reach from 0 to the end of the period, while jumping keys each hold for an
    // equal share. Three words over 1 second give 0, 0.5 and 1 when blended, but 0, 1/3 and 2/3
    // when they jump. The lower bound of 1 keeps a single blended key from dividing 0 by 0.
    const auto spans = static_cast<float>(std::max<std::size_t>(words.size() - (jumps ? 0 : 1), 1));
    std::vector<Track::Key> keys;
    for (const std::string& word : words) {
        const std::vector<std::string_view> halves = Split(word, ':');
        // One colon anywhere makes the whole field timed, so a mixture fails at the first word
        // without a time.
        if (halves.size() != (isTimed ? 2 : 1)) field.With(word).Fail("seconds:value");

        Track::Key key{static_cast<float>(keys.size()) / spans * track.period};
        if (isTimed) Parse(field.With(halves.front()), key.time);
        if (key.time < 0 || key.time > track.period || (!keys.empty() && key.time <= keys.back().time))
            field.With(word).Fail(fmt::format("rising times from 0 to {}", track.period));
        if (track.channel) {
            Parse(field.With(halves.back()), key.value);
        } else {
            key.sprite = ParseSprite(field.With(halves.back()));
        }
        keys.push_back(key);
    }
    return keys;
}

// Adds files to a skeleton. What a file names again, it changes; a clip, it replaces.
class SkeletonReader {
public:
    SkeletonReader(AssetStore& assets, SkeletonData& data) : _assets(assets), _data(data) {}

    // False when there is no such file.
    bool Read(const std::string& address, int depth = 0) {
        const std::string file = address + ".xml";
        const auto xml = _assets.ReadFile(file);
        if (!xml) return false;

        const Element root = Element::Parse(*xml, file, "Skeleton");
        Fields fields(root, _assets);
        if (const auto base = fields.Text("extends")) {
            // The file asked for has depth 0, so one at depth 17 that extends yet another is
            // refused. This ends a circle of files, which would otherwise recurse without limit.
            if (depth > MAX_DEPTH) fields.Fail("a skeleton extends itself");
            // A missing base is an error, whereas a missing file at depth 0 only makes Load return
            // null.
            if (!Read(SkeletonData::AddressOf(base->text), depth + 1)) base->Fail("a skeleton");
        }
        fields.ReadPositive("pixelsPerUnit", _data.pixelsPerUnit);
        fields.Read("mix", _data.mixSeconds);
        // Declare may reallocate the vector, so the vector itself is passed on and the part is
        // looked up by index afterwards.
        for (Fields* bone : Definitions(fields, "bone")) ReadPlacement(*bone, Declare(*bone), _data.parts);
        for (Fields* piece : Definitions(fields, "piece")) ReadPiece(*piece, Declare(*piece), _data.parts);
        for (Fields* skin : Definitions(fields, "skin")) ReadSkin(*skin);
        for (Fields* clip : Definitions(fields, "clip")) ReadClip(*clip);
        fields.CheckAllRead();
        return true;
    }

private:
    static std::string NameIn(Fields& fields) { return std::string(fields.RequireText("name").text); }

    // Names must be unique within one parent element and tag only. Another file or another skin
    // may name the same part again, which is how it gets changed.
    static std::vector<Fields*> Definitions(Fields& fields, std::string_view tag) {
        const std::vector<Fields*> records = fields.Records(tag);
        std::set<std::string> names;
        for (Fields* record : records) {
            if (!names.insert(NameIn(*record)).second)
                record->Fail(fmt::format("the {} \"{}\" is defined twice", tag, NameIn(*record)));
        }
        return records;
    }

    // The number of parts when there is none of that name.
    std::size_t IndexOf(std::string_view name) const {
        return std::ranges::find(_data.parts, name, &Part::name) - _data.parts.begin();
    }

    std::size_t Declare(Fields& fields) {
        const std::size_t index = IndexOf(NameIn(fields));
        if (index == _data.parts.size()) _data.parts.push_back({NameIn(fields)});
        return index;
    }

    // `parts` is the setup pose or a skin.
    void ReadPlacement(Fields& fields, std::size_t index, auto& parts) const {
        Part& part = parts.at(index);
        if (const auto parent = fields.Text("parent")) {
            part.parent = IndexOf(parent->text);
            // An unknown name gives the number of parts, which is never below `index`, so this one
            // test refuses unknown, later and own names. It keeps parents ahead of their children
            // and rules out loops.
            if (*part.parent >= index) parent->Fail("an earlier bone or piece");
        }
        fields.Read("x", part.position.x);
        fields.Read("y", part.position.y);
        fields.Read("rotation", part.rotation);
        fields.Read("scale", part.scale);
        fields.Read("opacity", part.opacity);
    }

    void ReadPiece(Fields& fields, std::size_t index, auto& parts) {
        ReadPlacement(fields, index, parts);
        fields.Read("color", parts.at(index).color);
        if (const auto sprite = fields.Text("sprite")) parts.at(index).sprite = ParseSprite(*sprite);

        std::vector<std::size_t>& order = _data.backToFront;
        if (const auto behind = fields.Text("behind")) {
            // Taking the piece out first prevents a second entry and makes a piece that names
            // itself fail. With the order 4, 5, 6, putting 6 behind 4 gives 6, 4, 5. Skins share
            // this order with the setup pose.
            std::erase(order, index);
            const auto place = std::ranges::find(order, IndexOf(behind->text));
            if (place == order.end()) behind->Fail("another piece");
            order.insert(place, index);
        } else if (std::ranges::find(order, index) == order.end()) {
            order.push_back(index);
        }
    }

    // A piece that only skins have is in the setup pose too, without a picture, so that clips can move it.
    void ReadSkin(Fields& fields) {
        SkeletonData::Skin& skin = _data.skins[NameIn(fields)];
        for (Fields* piece : Definitions(fields, "piece")) {
            const std::size_t index = Declare(*piece);
            // Starts from a copy of the setup part, unless the skin already has this piece from a
            // base file; then that version is changed further.
            skin.try_emplace(index, _data.parts[index]);
            ReadPiece(*piece, index, skin);
        }
    }

    void ReadClip(Fields& fields) {
        Clip clip{NameIn(fields)};
        for (const std::string& name : fields.Get<std::vector<std::string>>("with")) {
            const auto other = _data.clips.find(name);
            if (other == _data.clips.end()) fields.RequireText("with").With(name).Fail("an earlier clip");
            clip.length = std::max(clip.length, other->second.length);
            // The new clip is stored only at the end, so it can build on an inherited clip of its
            // own name before replacing it.
            std::ranges::copy(other->second.tracks, std::back_inserter(clip.tracks));
        }
        fields.ReadPositive("length", clip.length);
        // Still 0 only if neither "length" nor a clip under "with" supplied a length.
        if (clip.length == 0) fields.Fail("<clip> needs \"length\"");
        for (Fields* track : fields.Records("track")) ReadTracks(*track, clip);
        _data.clips[clip.name] = clip;
    }

    void ReadTracks(Fields& fields, Clip& clip) const {
        Track track{.blend = fields.Get("blend", Blend::Smooth),
                    .period = clip.length,
                    .shift = fields.Get("shift", 0.0f)};
        fields.ReadPositive("every", track.period);
        const float stagger = fields.Get("stagger", 0.0f);

        const FieldText targets = fields.RequireText("for");
        for (const std::string_view name : Words(targets.text)) {
            track.part = IndexOf(name);
            if (track.part == _data.parts.size()) targets.With(name).Fail("a bone or piece");
            for (const auto& [attribute, channel] : CHANNELS) {
                const auto keys = fields.Text(attribute);
                if (!keys) continue;
                // Must precede ParseKeys, which uses the channel to choose between numbers and
                // sprites and to space untimed keys.
                track.channel = channel;
                track.keys = ParseKeys(*keys, track);
                clip.tracks.push_back(track);
            }
            // Each further target starts from a larger shift: with a shift of 0 and a stagger of
            // 0.1, three targets get 0, 0.1 and 0.2.
            track.shift += stagger;
        }
    }

    AssetStore& _assets;
    SkeletonData& _data;
};

}  // namespace

std::string SkeletonData::AddressOf(std::string_view name) {
    return fmt::format("Assets/Animations/{}", name);
}

// The address goes to the struct's first member through aggregate initialisation, so that member
// has to stay first.
std::unique_ptr<SkeletonData> SkeletonData::Load(AssetStore& assets, const std::string& address) {
    auto data = std::make_unique<SkeletonData>(address);
    return SkeletonReader(assets, *data).Read(address) ? std::move(data) : nullptr;
}

}  // namespace Quillmere
