#include "engine/text/shown_text.h"

#include <fmt/core.h>

#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsIn(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

/// A letter of an alphabet: Latin, Greek, Cyrillic and the scripts after them. The blocks of punctuation, arrows,
/// shapes and symbols hold none.
bool IsAlphabetic(char32_t character) {
    return IsIn(character, 'A', 'Z') || IsIn(character, 'a', 'z') ||
           (IsIn(character, 0xC0, 0x24F) && character != 0xD7 && character != 0xF7) || IsIn(character, 0x370, 0x1FFF);
}

/// Kana, hangul or an ideograph of East Asia, each of which is a word or a part of one.
bool IsSyllabic(char32_t character) {
    return IsIn(character, 0x3040, 0x30FF) || IsIn(character, 0x3400, 0x4DBF) || IsIn(character, 0x4E00, 0x9FFF) ||
           IsIn(character, 0xAC00, 0xD7AF) || IsIn(character, 0xF900, 0xFAFF);
}

}  // namespace

std::string MisshownPart(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (character == '\\') {
            const std::u32string_view escape(&characters[i], std::min<std::size_t>(2, characters.size() - i));
            return fmt::format("would show \"{}\" as it stands", EncodeUtf8(escape));
        }
        if (character < ' ' && character != '\n') {
            return fmt::format("holds the control character U+{:04X}, which is not shown",
                               static_cast<std::uint32_t>(character));
        }
    }
    return {};
}

bool HasWords(std::string_view text) {
    // A lone letter, such as a key's "Q" or the "x" of "x2", is a sign that every language shares.
    bool follows = false;
    for (const char32_t character : DecodeUtf8(text)) {
        if (IsSyllabic(character) || (follows && IsAlphabetic(character))) return true;
        follows = IsAlphabetic(character);
    }
    return false;
}

std::string LiteralTextProblem(std::string_view text) {
    if (HasWords(text))
        return fmt::format("\"{}\" would be shown untranslated in every language: give it as a term", text);
    const std::string misshown = MisshownPart(text);
    return misshown.empty() ? std::string() : fmt::format("\"{}\" {}", text, misshown);
}

void ReadShownText(const Value& value, std::string& text) {
    Read(value, text);
    if (!Problems::IsChecking()) return;
    const std::string problem = LiteralTextProblem(text);
    if (problem.empty()) return;
    try {
        value.Fail(problem);
    } catch (const ContentError& mistake) {
        Problems::NoteMistake(mistake);
    }
}

}  // namespace engine
