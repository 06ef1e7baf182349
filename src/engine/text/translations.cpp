/*
 * Reads the text files into one table on first use and looks terms up in it by language. Each term
 * holds one text for every language, with gaps filled from English while the file is read, so that
 * a lookup needs no fallback of its own between languages. Mistakes found on the way are kept in
 * the table and handed over when the content check runs. The chosen language lives in the store
 * and is read from there at each lookup, so a change takes effect at once.
 */
#include "engine/text/translations.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

#include "engine/content/repeated_keys.h"
#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/store/store.h"
#include "engine/text/shown_text.h"

namespace engine {
namespace {

constexpr std::string_view LANGUAGE_KEY = "language";

struct LanguageInfo {
    /// Its key in the text files and in the save.
    const char* code;
    const char* name;
};

// A language's position here is its index in Entry::texts. A further row makes every term without
// a text in that language a mistake.
constexpr LanguageInfo LANGUAGES[] = {{"en", "English"}, {"zh", "Chinese (Simplified)"}};
constexpr std::size_t LANGUAGE_COUNT = std::size(LANGUAGES);
// Has to stay 0, because ReadTerm puts the term itself into the first place as its English text.
constexpr std::size_t ENGLISH = 0;

std::optional<std::size_t> FindLanguage(std::string_view code) {
    const LanguageInfo* found = std::ranges::find(LANGUAGES, code, &LanguageInfo::code);
    if (found == std::end(LANGUAGES)) return std::nullopt;
    return found - LANGUAGES;
}

// A code that is not in the list, such as one never saved, counts as English.
std::size_t CurrentLanguage() {
    return FindLanguage(Store::GetString(LANGUAGE_KEY)).value_or(ENGLISH);
}

/// Every text file, read on first use.
class Table {
public:
    struct Entry {
        std::array<std::string, LANGUAGE_COUNT> texts;
        std::string file;
    };

    static const Table& Get() {
        static const Table table;
        return table;
    }

    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Problem> mistakes;
    /// The terms that a file which cannot be read seems to give: neither there nor missing.
    std::set<std::string, std::less<>> unread;

private:
    Table() {
        // When two files give a term, the one listed first keeps it.
        for (const std::string& topic : ListContent("text")) ReadTopic("text/" + topic + ".json");
    }

    void ReadTopic(const std::string& file) {
        try {
            ReadContentFile(file, [&](const Value& root) {
                root.ForEachMember([&](const std::string& term, const Value& texts) { ReadTerm(file, term, texts); });
            });
        } catch (const ContentError& error) {
            // The content check says it once, in its own list.
            if (!Problems::IsChecking()) Log::Error("{}", error.what());
            // An error ends the reading of this file only; the terms already taken from it stay,
            // and the other files are still read.
            mistakes.push_back(error.Record());
            if (error.Record().kind == ProblemKind::PARSE) {
                // The file did not parse, so its keys are picked out of the raw text. IsUnread can
                // then tell a term in a broken file from one that is given nowhere.
                std::ifstream stream(Paths::content / file, std::ios::binary);
                // The parentheses around the first iterator keep this from being read as the
                // declaration of a function.
                const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
                for (std::string& term : FindTopKeys(text)) unread.insert(std::move(term));
            }
        }
    }

    void ReadTerm(const std::string& file, const std::string& term, const Value& texts) {
        // The term stands as its own English text until the file gives an "en" one: "Play" with
        // only a "zh" text shows "Play" in English.
        Entry entry{.texts = {term}, .file = file};
        texts.ForEachMember([&entry](const std::string& code, const Value& text) {
            const std::optional<std::size_t> language = FindLanguage(code);
            if (!language) text.FailMissing("language", code);
            entry.texts[*language] = text.As<std::string>();
        });
        // Only what the file gives: a text that falls back on another is that one's mistake.
        for (std::size_t language = 0; language < LANGUAGE_COUNT; ++language) {
            if (entry.texts[language].empty()) continue;
            const std::string misshown = MisshownPart(entry.texts[language]);
            if (misshown.empty()) continue;
            mistakes.push_back(
                Problem{.file = file,
                        .detail = fmt::format("the {} text of \"{}\" {}", LANGUAGES[language].name, term, misshown)});
        }
        for (std::size_t language = 0; language < LANGUAGE_COUNT; ++language) {
            if (!entry.texts[language].empty()) continue;
            mistakes.push_back(
                Problem{.file = file,
                        .detail = fmt::format("the term \"{}\" has no \"{}\" text", term, LANGUAGES[language].code)});
            // An English text that the file gives as empty stays empty here, and GetOrTerm then
            // shows the term.
            entry.texts[language] = entry.texts[ENGLISH];
        }
        // Keeps the entry that is already there. `entry` may have been moved from in either case,
        // so the message below takes its words from elsewhere.
        const auto [present, isNew] = entries.emplace(term, std::move(entry));
        if (!isNew) {
            mistakes.push_back(Problem{
                .file = file, .detail = fmt::format("the term \"{}\" is already in {}", term, present->second.file)});
        }
    }
};

// Registered as the program starts, while the files are read only when the check or a first lookup
// asks for the table.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const Problem& mistake : Table::Get().mistakes) problems.Add(mistake);
});

}  // namespace

// Empty for an unknown term, and also for one whose text is empty; Has tells the two apart.
std::string Translations::Get(std::string_view term) {
    const auto& entries = Table::Get().entries;
    const auto entry = entries.find(term);
    return entry == entries.end() ? std::string() : entry->second.texts[CurrentLanguage()];
}

std::vector<std::string_view> Translations::LanguageCodes() {
    std::vector<std::string_view> codes;
    for (const LanguageInfo& language : LANGUAGES) codes.emplace_back(language.code);
    return codes;
}

// An unknown code gives the name of English. The view is of a constant and stays good.
std::string_view Translations::LanguageName(std::string_view code) {
    return LANGUAGES[FindLanguage(code).value_or(ENGLISH)].name;
}

std::string Translations::GetIn(std::string_view code, std::string_view term) {
    const auto& entries = Table::Get().entries;
    const auto entry = entries.find(term);
    return entry == entries.end() ? std::string() : entry->second.texts[FindLanguage(code).value_or(ENGLISH)];
}

std::string Translations::GetOrTerm(std::string_view term) {
    std::string text = Get(term);
    return text.empty() ? std::string(term) : text;
}

bool Translations::Has(std::string_view term) {
    return Table::Get().entries.contains(term);
}

// A term that some other file gives is not unread, even if a broken file seems to hold it too.
bool Translations::IsUnread(std::string_view term) {
    const Table& table = Table::Get();
    return !table.entries.contains(term) && table.unread.contains(term);
}

std::string_view Translations::Language() {
    return LANGUAGES[CurrentLanguage()].name;
}

std::string_view Translations::LanguageCode() {
    return LANGUAGES[CurrentLanguage()].code;
}

void Translations::SetLanguage(std::string_view code) {
    const std::optional<std::size_t> chosen = FindLanguage(code);
    // An unknown code changes nothing. Nor does the language already in use, so choosing English
    // before anything was saved writes nothing.
    if (!chosen || *chosen == CurrentLanguage()) return;
    Store::SetString(LANGUAGE_KEY, code);
    Store::Flush();
}

}  // namespace engine
