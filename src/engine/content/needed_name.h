#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Problems;

/// A name that the code asks content for, as opposed to one that content gives. Each is declared once, where it is
/// used, by a literal that stands for the name itself:
///
///     Translations::Get("Night"_term);
///     LoadingScreen::LoadLevel("MainMenu"_scene);
///
/// Every such literal files its name before the program starts, whether or not its line ever runs, and the content
/// check resolves all of them, so that a name without content is found then rather than in the middle of play.
class NeededName {
public:
    /// A kind of name: how a problem calls it, and whether content holds one of that name. A kind that only the place
    /// which uses it can look up, such as an animation of a figure that the place shows, has no `exists`: that
    /// place's check walks its names (`Filed`).
    struct Kind {
        const char* noun;
        bool (*exists)(std::string_view name);
    };

    NeededName(const Kind& kind, const char* name);
    /// A series: the pattern with each number from `first` to `last` in place of its "{}".
    NeededName(const Kind& kind, const char* pattern, int first, int last);
    NeededName(const NeededName&) = delete;
    NeededName& operator=(const NeededName&) = delete;

    /// Adds a problem for each name filed that content lacks, once for each kind and name.
    static void CheckAll(Problems& problems);

    /// The pattern with the number in place of its "{}".
    static std::string Numbered(std::string_view pattern, int number);
    /// Every name filed of the kind, each number of a series too, sorted and once each. A place that the code alone
    /// fills, such as the battle's message box, has a kind of term of its own, `{"term", &Translations::Has}`, and a
    /// literal for it: its names are reported as terms, and the place's component lays out each of them in its check.
    static std::vector<std::string> Filed(const Kind& kind);

private:
    const Kind& kind;
    const char* name;
    int first = 0, last = 0;
    bool isSeries = false;
    const NeededName* next;
};

/// The text of a name literal, as a value that a template can take.
template <std::size_t N>
struct NameLiteral {
    constexpr NameLiteral(const char (&text)[N]) {  // NOLINT: converts by design
        std::copy_n(text, N, chars);
    }
    constexpr bool HasNumberPlace() const {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (chars[i] == '{' && chars[i + 1] == '}') return true;
        }
        return false;
    }
    char chars[N]{};
};

/// One filed name. Its declaration is made when a literal of it is first compiled, and runs at start-up.
template <const NeededName::Kind& KIND, NameLiteral NAME>
struct Needed {
    static inline const NeededName declaration{KIND, NAME.chars};

    static constexpr const char* Name() {
        (void)&declaration;
        return NAME.chars;
    }
};

/// Declares the literal "Name"_SUFFIX, which stands for its text and files it as a name of KIND.
#define ENGINE_NAME_LITERAL(SUFFIX, KIND)            \
    template <::engine::NameLiteral NAME>            \
    constexpr const char* operator"" _##SUFFIX() {   \
        return ::engine::Needed<KIND, NAME>::Name(); \
    }

/// A series of names that the code makes from a pattern and a range of numbers. It is declared where the name is made,
/// with the constants that bound the number there, and the content check looks up every name of the range:
///
///     Game::levelToLoad = NeededSeries<LEVEL, "Level{}", 1, CampaignData::LAST_LEVEL>::Name(LevelToPlay());
///
/// A number outside the range still makes its name, which the check has not looked up.
template <const NeededName::Kind& KIND, NameLiteral PATTERN, int FIRST, int LAST>
struct NeededSeries {
    static_assert(PATTERN.HasNumberPlace(), "a series numbers its \"{}\"");
    static_assert(FIRST <= LAST, "a series needs at least one number");
    static inline const NeededName declaration{KIND, PATTERN.chars, FIRST, LAST};

    static std::string Name(int number) {
        (void)&declaration;
        return NeededName::Numbered(PATTERN.chars, number);
    }
};

/// The kinds that the engine resolves: a text of content/text/, a template such as "Units/Miner", a scene, and a group
/// of sounds, such as "DrawBow", that plays one of its variants.
extern const NeededName::Kind TERM, TEMPLATE, SCENE, SOUND;

ENGINE_NAME_LITERAL(term, TERM)
ENGINE_NAME_LITERAL(template, TEMPLATE)
ENGINE_NAME_LITERAL(scene, SCENE)
ENGINE_NAME_LITERAL(sound, SOUND)

}  // namespace engine
