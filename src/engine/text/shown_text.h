#pragma once

#include <string>
#include <string_view>

namespace engine {

class Value;

/// What of a text the player would not see as its writer meant it, in words for a problem: a backslash and what follows
/// it, which is drawn as it stands, since the game draws no escapes ("would show \"\\n\" as it stands"), or a
/// control character other than a line break, which is left out. Empty when the text shows as it is written.
std::string MisshownPart(std::string_view text);

/// Whether the text holds a word, which a player reads in a language, rather than only numbers, signs, marks and
/// single letters, such as "12+", "+1", "!" or a key's "Q".
bool HasWords(std::string_view text);

/// The problem with a text that content gives a widget to show as it is, in every language: one that holds words would
/// stay untranslated, and one may not show as it is written. Empty when there is none.
std::string LiteralTextProblem(std::string_view text);

/// Reads such a text, and during the content check notes its problem as a mistake of the value.
void ReadShownText(const Value& value, std::string& text);

}  // namespace engine
