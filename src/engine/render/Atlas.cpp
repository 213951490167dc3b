#include "engine/render/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <unordered_set>

namespace Quillmere {
namespace {

constexpr int PAGE_SIZE = 2048;
// A larger picture gets a texture of its own.
constexpr int MAX_PACKED_SIZE = 1024;
// A packed picture unpacks at some GiB a second, so a few threads keep up with a frame's placing; each holds
// one picture being read.
constexpr int READING_THREADS = 3;
// What may wait, decoded, to be placed: 4 MiB.
constexpr std::size_t WAITING_TEXELS = std::size_t{1} << 20;
// A spare page, given back at a census or made ahead, waits this many frames for the next scene's pictures
// before it goes: a software device takes some 12 ms to make one.
constexpr int SPARE_PAGE_FRAMES = 120;
constexpr std::size_t ALL_TEXELS = std::numeric_limits<std::size_t>::max();
// Stand in for what cannot be placed while the device starts, in frames that are never drawn.
const Atlas::Region NOWHERE{};
const Atlas::Glyph BLANK{};

Pixel PixelAt(const Bitmap& bitmap, glm::ivec2 at) {
    at = glm::clamp(at, glm::ivec2(0), bitmap.size - 1);
    return bitmap.pixels[at.y * bitmap.size.x + at.x];
}

template <class Shader>
Bitmap Paint(glm::ivec2 size, Shader shade) {
    Bitmap bitmap{size};
    bitmap.pixels.reserve(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.pixels.push_back(shade(glm::ivec2(x, y)));
    }
    return bitmap;
}

Bitmap Halve(const Bitmap& bitmap) {
    return Paint((bitmap.size + 1) / 2, [&](glm::ivec2 at) {
        glm::ivec4 sum(2);
        for (const glm::ivec2 corner : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
            sum += glm::ivec4(PixelAt(bitmap, at * 2 + corner));
        }
        return Pixel(sum / 4);
    });
}

Bitmap Shrunk(Bitmap bitmap, std::size_t halvings) {
    for (std::size_t i = 0; i < halvings; ++i) bitmap = Halve(bitmap);
    return bitmap;
}

// Repeats the outermost pixels once, so that filtering at the edge never reaches a neighbour.
Bitmap Extrude(const Bitmap& bitmap) {
    const glm::ivec2 size = bitmap.size + 2;
    Bitmap padded{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.size.y - 1) * bitmap.size.x];
        Pixel* out = &padded.pixels[static_cast<std::size_t>(y) * size.x];
        out[0] = row[0];
        std::copy_n(row, bitmap.size.x, out + 1);
        out[size.x - 1] = row[bitmap.size.x - 1];
    }
    return padded;
}

// A picture for a page gets its rim as it is read, aside where it is read aside. A larger one gets a texture
// of its own, which it fills to the edge.
PictureReader::Picture Prepared(Bitmap bitmap) {
    if (std::max(bitmap.size.x, bitmap.size.y) > MAX_PACKED_SIZE) return {std::move(bitmap), false};
    return {Extrude(bitmap), true};
}

Bitmap WithClearRim(const Bitmap& bitmap) {
    return Paint(bitmap.size + 2, [&](glm::ivec2 at) {
        const bool isRim = at.x == 0 || at.y == 0 || at.x > bitmap.size.x || at.y > bitmap.size.y;
        return isRim ? Pixel(0) : PixelAt(bitmap, at - 1);
    });
}

}  // namespace

// Packs along a skyline. A page that nothing in use stands on is given back whole, which leaves no holes to
// fill: glyphs share pages with pictures, so that text and pictures keep drawing in one call.
struct Atlas::Page {
    TextureID texture;
    stbrp_context packer{};
    std::array<stbrp_node, PAGE_SIZE> skyline{};

    explicit Page(TextureID id) : texture(id) {
        stbrp_init_target(&packer, PAGE_SIZE, PAGE_SIZE, skyline.data(), PAGE_SIZE);
        // Where the pictures come a few at a time, the best fit wastes less than the lowest place.
        stbrp_setup_heuristic(&packer, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    }

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        stbrp_rect rect{.w = size.x, .h = size.y};
        if (!stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
        return glm::ivec2(rect.x, rect.y);
    }
};

std::size_t Atlas::Copies::LevelFor(float magnification) const {
    std::size_t level = 0;
    for (float shrink = density / magnification; shrink >= 2 && level + 1 < regions.size(); shrink /= 2)
        ++level;
    return level;
}

Atlas::Atlas(Graphics& graphics, AssetStore& assets) : _graphics(graphics), _assets(assets) {}

Atlas::~Atlas() = default;

const Atlas::Region* Atlas::FindSprite(const Sprite& sprite, float magnification) {
    Copies& copies = _sprites[&sprite];
    if (copies.density == 0) copies.density = sprite.density;
    const std::size_t level = copies.LevelFor(magnification);
    copies.census[level] = _census;
    if (const auto& region = copies.regions[level]) return &*region;
    if (copies.error) {
        copies.isBroken = true;
        std::rethrow_exception(std::exchange(copies.error, nullptr));
    }
    if (copies.isBroken) return nullptr;

    copies.isBroken = true;
    if (_reader && copies.density > 0) {
        if (!copies.isReading[level]) StartReading(sprite, level);
        copies.isReading[level] = true;
        copies.isBroken = false;
        _hasMissed = true;
        return nullptr;
    }
    if (IsMissedWhileStarting()) {
        copies.isBroken = false;
        return nullptr;
    }
    const std::size_t baked = std::min(level, sprite.copies - 1);
    Bitmap bitmap = _assets.GetCodecs().DecodePicture(ReadCopy(sprite, baked));
    if (copies.density == 0) copies.density = static_cast<float>(bitmap.size.x) / sprite.size.x;
    const std::size_t wanted = copies.LevelFor(magnification);
    copies.census[wanted] = _census;
    copies.isBroken = false;
    return &copies.regions[wanted].emplace(Place(Prepared(Shrunk(std::move(bitmap), wanted - baked))));
}

const Atlas::Glyph& Atlas::FindGlyph(const Font& font, char32_t letter, int pixelSize, int outline) {
    const std::uint64_t key =
        std::uint64_t{letter} << 32 | static_cast<std::uint32_t>(pixelSize << 16 | outline);
    auto& glyphs = _glyphs[&font];
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        known->second.second = _census;
        return known->second.first;
    }
    if (IsMissedWhileStarting()) return BLANK;
    auto& [found, census] = glyphs[key];
    census = _census;

    const Font::Glyph glyph = font.Rasterize(letter, pixelSize, outline);
    if (!glyph.bitmap.pixels.empty()) {
        const Bitmap bitmap = WithClearRim(glyph.bitmap);
        const glm::vec2 lowerLeft(glyph.offset.x - 1, glyph.offset.y + 1 - bitmap.size.y);
        found = {Place(Prepared(bitmap)), {lowerLeft, lowerLeft + glm::vec2(bitmap.size)}};
    }
    return found;
}

const Atlas::Region& Atlas::White() {
    if (!_white && IsMissedWhileStarting()) return NOWHERE;
    if (!_white) _white = Place(Prepared({{1, 1}, {Pixel(255)}}));
    return *_white;
}

const Atlas::Region& Atlas::Disc(int diameter) {
    if (const auto found = _discs.find(diameter); found != _discs.end()) return found->second;
    if (IsMissedWhileStarting()) return NOWHERE;

    const float radius = static_cast<float>(diameter) / 2;
    const Bitmap bitmap = Paint(glm::ivec2(diameter + 2), [radius](glm::ivec2 at) {
        const float distance = glm::length(glm::vec2(at) - (radius + 0.5f));
        return Pixel(glm::vec4(std::clamp(radius + 0.5f - distance, 0.0f, 1.0f) * 255));
    });
    return _discs[diameter] = Place(Prepared(bitmap));
}

bool Atlas::IsMissedWhileStarting() {
    const bool isStarting = !_graphics.HasStarted();
    _hasMissed |= isStarting;
    return isStarting;
}

void Atlas::ReadAside() {
    if (_reader) return;
    _reader = std::make_unique<PictureReader>(READING_THREADS, WAITING_TEXELS,
                                              [&codecs = _assets.GetCodecs()] { codecs.EndThread(); });
}

void Atlas::CountFrame() {
    if (_sparePage && ++_sparePageFrames > SPARE_PAGE_FRAMES)
        _graphics.DestroyTexture(*std::exchange(_sparePage, std::nullopt));
}

// Text and all but the largest pictures stand on pages, so nearly every scene needs one, and a frame that
// waits for pictures may as well spend that time making the first.
void Atlas::OpenPageAhead() {
    if (!_pages.empty() || _sparePage) return;
    _sparePage = _graphics.CreateTexture(glm::ivec2(PAGE_SIZE));
    _sparePageFrames = 0;
}

void Atlas::PlaceRead(std::size_t texelBudget) {
    _hasMissed = false;
    if (!_reader) return;
    // What is read while the device starts waits here, so that reading goes on.
    if (!_graphics.HasStarted()) {
        std::ranges::move(_reader->Take(ALL_TEXELS), std::back_inserter(_waiting));
        return;
    }
    // Tallest first, as a skyline fills best: in the order read, a scene's pictures could spill onto a page
    // more, which a software device takes some 12 ms to make.
    std::vector<PictureReader::Done> read = std::exchange(_waiting, {});
    std::ranges::move(_reader->Take(texelBudget), std::back_inserter(read));
    std::ranges::sort(read, std::greater(),
                      [](const PictureReader::Done& done) { return done.picture.bitmap.size.y; });
    for (PictureReader::Done& done : read) Settle(done);
}

void Atlas::FinishReading() {
    if (!_reader) return;
    for (const PictureReader::Done& done : std::exchange(_waiting, {})) Settle(done);
    while (auto done = _reader->TakeNext()) Settle(*done);
    _hasMissed = false;
}

void Atlas::Settle(const PictureReader::Done& done) {
    const auto reading = _reading.extract(done.id);
    if (!reading) return;  // forgotten at a census
    const auto [sprite, level] = reading.mapped();
    Copies& copies = _sprites[sprite];
    copies.isReading[level] = false;
    if (done.error) {
        copies.error = done.error;
    } else {
        copies.regions[level].emplace(Place(done.picture));
        copies.census[level] = _census;
    }
}

std::string Atlas::ReadCopy(const Sprite& sprite, std::size_t level) const {
    const std::string address = sprite.CopyAddress(level);
    auto bytes = _assets.ReadFile(address);
    if (!bytes) throw Error("{} is listed but missing.", address);
    return std::move(*bytes);
}

// The file is read here, where the folder is safe to use; the decoding and any halving happen aside.
void Atlas::StartReading(const Sprite& sprite, std::size_t level) {
    const std::size_t baked = std::min(level, sprite.copies - 1);
    const std::uint64_t id = ++_readings;
    _reader->Add(id,
                 [&codecs = _assets.GetCodecs(), bytes = ReadCopy(sprite, baked), halvings = level - baked] {
                     return Prepared(Shrunk(codecs.DecodePicture(bytes), halvings));
                 });
    _reading.emplace(id, std::pair(&sprite, level));
}

Atlas::Region Atlas::Place(const PictureReader::Picture& picture) {
    ++_changes;
    const Bitmap& bitmap = picture.bitmap;
    if (!picture.hasRim) {
        const TextureID texture = _graphics.CreateTexture(bitmap.size);
        _graphics.Upload(texture, {0, 0}, bitmap);
        return {texture, {0, 1}, {1, 0}};
    }

    for (std::size_t i = 0;; ++i) {
        if (i == _pages.size()) {
            const TextureID texture = _sparePage ? *std::exchange(_sparePage, std::nullopt)
                                                 : _graphics.CreateTexture(glm::ivec2(PAGE_SIZE));
            _pages.push_back(std::make_unique<Page>(texture));
        }
        const auto corner = _pages[i]->Reserve(bitmap.size);
        if (!corner) continue;

        _graphics.Upload(_pages[i]->texture, *corner, bitmap);
        const glm::vec2 first = glm::vec2(*corner + 1) / float{PAGE_SIZE};
        const glm::vec2 last = glm::vec2(*corner + bitmap.size - 1) / float{PAGE_SIZE};
        return {_pages[i]->texture, {first.x, last.y}, {last.x, first.y}};
    }
}

void Atlas::BeginCensus() {
    ++_census;
    _isCounting = true;
}

void Atlas::Passed(const Sprite& sprite) {
    if (!_isCounting) return;
    if (const auto found = _sprites.find(&sprite); found != _sprites.end())
        found->second.census.fill(_census);
}

void Atlas::EndCensus() {
    _isCounting = false;
    std::erase_if(_reading, [&](const auto& entry) {
        const auto& [sprite, level] = entry.second;
        Copies& copies = _sprites.at(sprite);
        if (copies.census[level] == _census) return false;
        copies.isReading[level] = false;
        return true;
    });
    std::erase_if(_waiting, [&](const PictureReader::Done& done) { return !_reading.contains(done.id); });

    // The textures that something in use stands on: those pages stay whole, the rest go.
    std::unordered_set<TextureID> kept;
    if (_white) kept.insert(_white->texture);
    for (const auto& [diameter, disc] : _discs) kept.insert(disc.texture);
    for (const auto& [sprite, copies] : _sprites) {
        for (std::size_t level = 0; level < copies.regions.size(); ++level) {
            if (copies.regions[level] && copies.census[level] == _census)
                kept.insert(copies.regions[level]->texture);
        }
    }
    for (const auto& [font, glyphs] : _glyphs) {
        for (const auto& [key, entry] : glyphs) {
            if (entry.second == _census && entry.first.rect.min != entry.first.rect.max)
                kept.insert(entry.first.region.texture);
        }
    }

    std::unordered_set<TextureID> pages;
    for (const auto& page : _pages) pages.insert(page->texture);
    for (auto& [sprite, copies] : _sprites) {
        for (auto& region : copies.regions) {
            if (!region || kept.contains(region->texture)) continue;
            // A picture with a texture of its own gives it back at once; a page, below, once.
            if (!pages.contains(region->texture)) _graphics.DestroyTexture(region->texture);
            region.reset();
            ++_changes;
        }
    }
    for (auto& [font, glyphs] : _glyphs) {
        std::erase_if(glyphs, [&](const auto& entry) {
            const Glyph& glyph = entry.second.first;
            return glyph.rect.min != glyph.rect.max && !kept.contains(glyph.region.texture);
        });
    }
    std::erase_if(_pages, [&](const std::unique_ptr<Page>& page) {
        if (kept.contains(page->texture)) return false;
        if (_sparePage) {
            _graphics.DestroyTexture(page->texture);
        } else {
            _sparePage = page->texture;
            _sparePageFrames = 0;
        }
        ++_changes;
        return true;
    });
}

}  // namespace Quillmere
