#include "engine/text/translations.h"

#include <algorithm>
#include <array>

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace engine {
namespace {

constexpr std::string_view LANGUAGE_KEY = "language";
constexpr std::size_t LANGUAGE_COUNT = 2;
constexpr std::size_t ENGLISH = 0;

const std::vector<std::string>& Codes() {
    static const std::vector<std::string> codes = {"en", "zh"};
    return codes;
}

std::optional<std::size_t> IndexIn(const std::vector<std::string>& list, std::string_view entry) {
    const auto found = std::ranges::find(list, entry);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

std::size_t CurrentLanguage() {
    return IndexIn(Codes(), Store::GetString(LANGUAGE_KEY)).value_or(ENGLISH);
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

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> mistakes;

private:
    Table() {
        for (const std::string& topic : ListContent("text")) ReadTopic("text/" + topic + ".json");
    }

    void ReadTopic(const std::string& file) {
        try {
            ReadContentFile(file, [&](const Value& root) {
                root.ForEachMember([&](const std::string& term, const Value& texts) { ReadTerm(file, term, texts); });
            });
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
            mistakes.emplace_back(error.what());
        }
    }

    void ReadTerm(const std::string& file, const std::string& term, const Value& texts) {
        Entry entry{.texts = {term}, .file = file};
        texts.ForEachMember([&entry](const std::string& code, const Value& text) {
            const std::optional<std::size_t> language = IndexIn(Codes(), code);
            if (!language) text.Fail("there is no such language");
            entry.texts[*language] = text.As<std::string>();
        });
        for (std::size_t language = 0; language < LANGUAGE_COUNT; ++language) {
            if (!entry.texts[language].empty()) continue;
            mistakes.push_back(fmt::format("{}: the term \"{}\" has no \"{}\" text", file, term, Codes()[language]));
            entry.texts[language] = entry.texts[ENGLISH];
        }
        const auto [present, isNew] = entries.emplace(term, std::move(entry));
        if (!isNew) {
            mistakes.push_back(fmt::format("{}: the term \"{}\" is already in {}", file, term, present->second.file));
        }
    }
};

[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const std::string& mistake : Table::Get().mistakes) problems.Add(mistake);
});

}  // namespace

std::string Translations::Get(std::string_view term) {
    const auto& entries = Table::Get().entries;
    const auto entry = entries.find(term);
    return entry == entries.end() ? std::string() : entry->second.texts[CurrentLanguage()];
}

std::string Translations::GetOrTerm(std::string_view term) {
    std::string text = Get(term);
    return text.empty() ? std::string(term) : text;
}

bool Translations::Has(std::string_view term) {
    return Table::Get().entries.contains(term);
}

const std::vector<std::string>& Translations::Languages() {
    static const std::vector<std::string> names = {"English", "Chinese (Simplified)"};
    return names;
}

const std::string& Translations::Language() {
    return Languages()[CurrentLanguage()];
}

const std::string& Translations::LanguageCode() {
    return Codes()[CurrentLanguage()];
}

void Translations::SetLanguage(std::string_view language) {
    std::optional<std::size_t> chosen = IndexIn(Languages(), language);
    if (!chosen) chosen = IndexIn(Codes(), language);
    if (!chosen || *chosen == CurrentLanguage()) return;
    Store::SetString(LANGUAGE_KEY, Codes()[*chosen]);
    Store::Flush();
    LanguageChanged()();
}

Signal<>& Translations::LanguageChanged() {
    static Signal<> changed;
    return changed;
}

}  // namespace engine
