/*
 * Converts UTF-8 bytes to characters and back, and puts ASCII letters in upper case. Decoding
 * takes characters off the front of a view until it is empty, and both directions use one table to
 * tell how many bytes a character needs.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The first character that needs one, two and three bytes after its lead.
constexpr char32_t FIRST_WITH_TAIL[] = {0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones give the length of the sequence: 0xE2 is 11100010, so two bytes follow. A
    // stray continuation byte gives 0 and is refused.
    const int tail = std::countl_one(lead) - 1;
    if (tail < 1 || tail > 3) return REPLACEMENT;

    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The byte that breaks a sequence is left in the text and starts the next character.
        if (text.empty() || !IsContinuation(text.front())) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms too: 0xC0 0x80 gives 0, which is below 0x80.
    return character < FIRST_WITH_TAIL[tail - 1] || character > 0x10FFFF || isSurrogate ? REPLACEMENT : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int tail = 0;
        for (const char32_t first : FIRST_WITH_TAIL) tail += character >= first;
        // For a tail of 2 this is 0x3FE0, of which the cast keeps the marker 0xE0.
        const unsigned marker = tail ? 0xFF80 >> tail : 0;
        text += static_cast<char>(marker | character >> 6 * tail);
        while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

std::string UpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

}  // namespace engine
