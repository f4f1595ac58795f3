/*
 * Writes and reads one text as a fixed opening, a length in groups of seven bits, the text itself
 * and a closing byte. Both directions use the same constants, so changing one changes what is
 * written and what is accepted, and files written before no longer decode.
 */
#include "framework/config/string_stream_format.h"

#include "engine/data/reader.h"

namespace KivoGames::Framework::Config {

using namespace std::string_view_literals;
using engine::DataError;

namespace {

// The sv suffix keeps the zero bytes. Taken as a plain C string, the literal would end at its very
// first byte.
constexpr std::string_view OPENING = "\x00"                // the header record
                                     "\x01\x00\x00\x00"    // root id
                                     "\xFF\xFF\xFF\xFF"    // header id
                                     "\x01\x00\x00\x00"    // major version
                                     "\x00\x00\x00\x00"    // minor version
                                     "\x06"                // the string record
                                     "\x01\x00\x00\x00"sv; // object id
constexpr char MESSAGE_END = 11;

// A length is written in groups of seven bits, the lowest first.
constexpr int GROUP_BITS = 7;
// Five groups carry 35 bits, which covers every 32-bit length.
constexpr int MOST_GROUPS = 5;
constexpr unsigned ANOTHER_FOLLOWS = 0x80;

// Removes the length from the front of `bytes` while reading it. The bytes AC 02 give 44 + (2 <<
// 7) = 300. Running out of bytes, or a fifth byte that still announces another, throws.
std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int group = 0; group < MOST_GROUPS && !bytes.empty(); ++group) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= std::uint64_t{byte & ~ANOTHER_FOLLOWS} << (group * GROUP_BITS);
        if ((byte & ANOTHER_FOLLOWS) == 0) {
            return length;
        }
    }
    throw DataError("the string's length does not end");
}

} // namespace

std::string EncodeStringStream(std::string_view text) {
    std::string bytes(OPENING);
    std::size_t length = text.size();
    for (; length >= ANOTHER_FOLLOWS; length >>= GROUP_BITS) {
        // The cast keeps the low eight bits: 300 gives AC, and the 2 that is left becomes the last
        // byte.
        bytes += static_cast<char>(length | ANOTHER_FOLLOWS);
    }
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += MESSAGE_END;
    return bytes;
}

std::string_view DecodeStringStream(std::string_view bytes) {
    if (!bytes.starts_with(OPENING)) {
        throw DataError("it is not an object stream of one string");
    }
    bytes.remove_prefix(OPENING.size());
    const std::uint64_t length = TakeLength(bytes);
    // The extra one is the closing byte. As the size must be at least 1 to pass, back() is not
    // reached on empty input.
    if (bytes.size() != length + 1 || bytes.back() != MESSAGE_END) {
        throw DataError("the stream does not end where its string says");
    }
    bytes.remove_suffix(1);
    return bytes;
}

} // namespace KivoGames::Framework::Config
