#pragma once

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/platform/Codecs.h"
#include "engine/render/PictureReader.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

// Packs sprites and glyphs into a few large textures as they are first drawn, so that a frame takes few
// calls.
class Atlas {
public:
    struct Region {
        TextureID texture{};
        glm::vec2 lowerLeft{};  // texture coordinates
        glm::vec2 upperRight{};
    };
    struct Glyph {
        Region region;
        Rect rect;  // pixels from the pen, y up; empty for a blank
    };

    Atlas(Graphics& graphics, AssetStore& assets);
    ~Atlas();

    // A copy of the picture that suits its magnification, in screen pixels per design pixel.
    // A picture that cannot be read throws once and gives null from then on. One that is being read aside
    // gives null until it is placed.
    const Region* FindSprite(const Sprite& sprite, float magnification);
    const Glyph& FindGlyph(const Font& font, char32_t letter, int pixelSize, int outline);
    const Region& White();
    // A white disc with a smooth edge, in a square one pixel larger on every side.
    const Region& Disc(int diameter);

    // From now on, a picture that the index measures is decoded on threads of their own when first asked for.
    void ReadAside();
    // Once each frame: a spare page goes once it has waited long enough.
    void CountFrame();
    // Makes the first page while a frame waits for its pictures, unless one is made already.
    void OpenPageAhead();
    // Places what has been decoded aside, so many texels of it at most, and forgets what was missed before.
    // While the device starts, nothing is placed until the next call after it has: what is read waits, and
    // a picture, glyph or shape not yet placed is missed, drawn as nothing.
    void PlaceRead(std::size_t texelBudget);
    // Waits for every picture being read aside, and places them all.
    void FinishReading();
    // Whether a picture was asked for since the last PlaceRead that is still being read, or anything that the
    // device was still starting to place.
    bool HasMissed() const { return _hasMissed; }

    // Between the two, every picture and glyph asked for counts as in use, and so does a picture that is
    // out of sight but would be drawn (Passed). Ending gives back each page that nothing in use stands on,
    // with what it held, and the textures of pictures that had one of their own and are not in use, and
    // forgets the reading of pictures not in use. One asked for again is read anew. One page given back is
    // kept spare for the next page opened, for some two seconds of frames.
    void BeginCensus();
    void Passed(const Sprite& sprite);
    void EndCensus();
    bool IsTakingCensus() const { return _isCounting; }
    // Goes up whenever what the textures hold changes.
    std::uint64_t Changes() const { return _changes; }

private:
    struct Page;
    // Each copy is half as wide as the one before: the device has no mipmaps, and shrinks well only by half.
    // Those that the bake made are read as they are; a smaller one is halved from the smallest of them.
    struct Copies {
        float density = 0;  // texels per design pixel; 0 until the picture has been read
        bool isBroken = false;
        std::exception_ptr error;  // met while reading aside, and thrown when next asked for
        std::array<std::optional<Region>, 4> regions;
        std::array<bool, 4> isReading{};
        std::array<std::uint64_t, 4> census{};  // the last in which each was in use, or placed

        std::size_t LevelFor(float magnification) const;
    };

    // While the device starts, what is not placed yet is missed.
    bool IsMissedWhileStarting();
    std::string ReadCopy(const Sprite& sprite, std::size_t level) const;
    void StartReading(const Sprite& sprite, std::size_t level);
    void Settle(const PictureReader::Done& done);
    Region Place(const PictureReader::Picture& picture);

    Graphics& _graphics;
    AssetStore& _assets;
    std::vector<std::unique_ptr<Page>> _pages;
    std::optional<TextureID> _sparePage;
    int _sparePageFrames = 0;  // since it was given back
    std::unordered_map<const Sprite*, Copies> _sprites;
    // Each glyph with the last census in which it was in use.
    std::map<const Font*, std::unordered_map<std::uint64_t, std::pair<Glyph, std::uint64_t>>> _glyphs;
    std::optional<Region> _white;
    std::map<int, Region> _discs;
    std::unordered_map<std::uint64_t, std::pair<const Sprite*, std::size_t>> _reading;
    std::vector<PictureReader::Done> _waiting;  // read while the device starts
    std::uint64_t _readings = 0;
    bool _hasMissed = false;
    std::uint64_t _census = 0;
    bool _isCounting = false;
    std::uint64_t _changes = 0;
    std::unique_ptr<PictureReader> _reader;
};

}  // namespace Quillmere
