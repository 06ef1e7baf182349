#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine {

class Problems;

/// A name that the code asks content for, as opposed to one that content gives. Each is declared once, where it is
/// used, by a literal that stands for the name itself:
///
///     ShowTutorialMessage("tip_poison"_term);
///     LoadingScreen::LoadLevel("MainMenu"_scene);
///
/// Every such literal files its name before the program starts, whether or not its line ever runs, and the content
/// check resolves all of them, so that a name without content is found then rather than in the middle of play.
class NeededName {
public:
    /// A kind of name: how a problem calls it, and whether content holds one of that name.
    struct Kind {
        const char* noun;
        bool (*exists)(std::string_view name);
    };

    NeededName(const Kind& kind, const char* name);
    NeededName(const NeededName&) = delete;
    NeededName& operator=(const NeededName&) = delete;

    /// Adds a problem for each name filed that content lacks, once for each kind and name.
    static void CheckAll(Problems& problems);

private:
    const Kind& kind;
    const char* name;
    const NeededName* next;
};

/// The text of a name literal, as a value that a template can take.
template <std::size_t N>
struct NameLiteral {
    constexpr NameLiteral(const char (&text)[N]) {  // NOLINT: converts by design
        std::copy_n(text, N, chars);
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

/// The kinds that the engine resolves: a text of content/text/, a template such as "Units/Miner", a scene, and a group
/// of sounds, such as "DrawBow", that plays one of its variants.
extern const NeededName::Kind TERM, TEMPLATE, SCENE, SOUND;

template <NameLiteral NAME>
constexpr const char* operator""_term() {
    return Needed<TERM, NAME>::Name();
}

template <NameLiteral NAME>
constexpr const char* operator""_template() {
    return Needed<TEMPLATE, NAME>::Name();
}

template <NameLiteral NAME>
constexpr const char* operator""_scene() {
    return Needed<SCENE, NAME>::Name();
}

template <NameLiteral NAME>
constexpr const char* operator""_sound() {
    return Needed<SOUND, NAME>::Name();
}

}  // namespace engine
