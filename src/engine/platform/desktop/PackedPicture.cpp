/*
 * Writes and reads a picture as a twelve-byte header followed by one LZ4 block. Both directions
 * hold the sides to the same limit and check the sizes before they touch any pixels. The header
 * tells how many bytes must come out, so the block stores no length and simply runs to the end of
 * the data.
 */
#include "engine/platform/desktop/PackedPicture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>

#include "engine/base/Error.h"

namespace Quillmere {
namespace {

// Then the width and the height, each four bytes with the lowest first, and the pixels in one LZ4 block.
constexpr std::string_view MAGIC = "QPX1";
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 8;
// Wider than any texture a device takes, and small enough that the pixels' bytes fit in an int.
constexpr std::uint32_t MAX_SIDE = 16384;

// Shifts instead of copying memory, so the bytes do not depend on the machine: 300 becomes 2c 01
// 00 00.
void PutNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift & 0xff);
}

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    // Without the unsigned cast, a byte of 0x80 or more could spread its sign over the bits above
    // it.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

}  // namespace

std::string PackPicture(const Bitmap& bitmap) {
    const auto side = [](int length) {
        return length >= 0 && static_cast<std::uint32_t>(length) <= MAX_SIDE;
    };
    if (!side(bitmap.size.x) || !side(bitmap.size.y) ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y)
        throw ArgumentError("A picture of {}x{} cannot be packed.", bitmap.size.x, bitmap.size.y);

    // The largest picture has 16384 x 16384 pixels of four bytes, 2^30 in all, so the cast holds.
    const int rawSize = static_cast<int>(bitmap.pixels.size() * sizeof(Pixel));
    std::string bytes(MAGIC);
    PutNumber(bytes, static_cast<std::uint32_t>(bitmap.size.x));
    PutNumber(bytes, static_cast<std::uint32_t>(bitmap.size.y));
    // A picture without pixels is its header alone, which UnpackPicture accepts.
    if (rawSize == 0) return bytes;
    // Room for the worst case, pixels that do not compress; the later resize cuts off what was not
    // used.
    bytes.resize(HEADER_SIZE + LZ4_compressBound(rawSize));
    // The slowest setting packs tightest, and unpacks as fast as any.
    const int packed =
        LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()), &bytes[HEADER_SIZE], rawSize,
                        static_cast<int>(bytes.size() - HEADER_SIZE), LZ4HC_CLEVEL_MAX);
    if (packed <= 0) throw Error("A picture of {}x{} could not be packed.", bitmap.size.x, bitmap.size.y);
    bytes.resize(HEADER_SIZE + packed);
    return bytes;
}

std::optional<Bitmap> UnpackPicture(std::string_view bytes) {
    if (!bytes.starts_with(MAGIC)) return std::nullopt;
    if (bytes.size() < HEADER_SIZE) throw Error("A packed picture is cut short.");
    const std::uint32_t width = NumberAt(bytes, MAGIC.size());
    const std::uint32_t height = NumberAt(bytes, MAGIC.size() + 4);
    // Checked before any memory is set aside, because these numbers come straight from the data.
    if (width > MAX_SIDE || height > MAX_SIDE || std::uint64_t{width} * height * sizeof(Pixel) > INT32_MAX)
        throw Error("A packed picture claims {}x{} pixels.", width, height);

    Bitmap bitmap{{width, height}, std::vector<Pixel>(std::size_t{width} * height)};
    const int rawSize = static_cast<int>(bitmap.pixels.size() * sizeof(Pixel));
    const std::string_view block = bytes.substr(HEADER_SIZE);
    if (rawSize == 0 && block.empty()) return bitmap;
    const int unpacked = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(bitmap.pixels.data()),
                                             static_cast<int>(block.size()), rawSize);
    // LZ4 stops at rawSize and returns a negative number for a malformed block. A block that ends
    // early with fewer bytes is caught here too.
    if (unpacked != rawSize) throw Error("A packed picture of {}x{} is garbled or cut short.", width, height);
    return bitmap;
}

}  // namespace Quillmere
