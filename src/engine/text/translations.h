#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texts of content/text/, by term, in the current language, which is kept between runs.
class Translations {
public:
    /// The term's text; empty when there is no such term.
    static std::string Get(std::string_view term);
    /// The same, but the term itself when it has no text.
    static std::string GetOrTerm(std::string_view term);
    static bool Has(std::string_view term);
    /// Whether the term seems to be one of a text file that cannot be read: not known, but not missing either.
    static bool IsUnread(std::string_view term);

    /// The current language's name in English.
    static std::string_view Language();
    /// The current language's key in the text files, such as "en".
    static std::string_view LanguageCode();
    /// Does nothing for a language that there is not.
    static void SetLanguage(std::string_view code);

    /// Every language's key, for checks that go through them all.
    static std::vector<std::string_view> LanguageCodes();
    static std::string_view LanguageName(std::string_view code);
    /// The term's text in that language, whichever is current; empty when there is no such term.
    static std::string GetIn(std::string_view code, std::string_view term);
};

}  // namespace engine
