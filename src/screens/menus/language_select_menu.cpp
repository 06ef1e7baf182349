/*
 * Builds the language popup and applies the choice. `Load` copies one card per entry of `flags`,
 * and a click on a copy reaches `Choose`, which sets the language and moves the mark. The popup is
 * opened by `LanguageButton::Open` and closed by Escape; `OnEnable` and `OnFrame` together restart
 * its opening animation each time.
 */
#include "screens/menus/language_select_menu.h"

#include <fmt/ranges.h>

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/text/translations.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace game {
namespace {

bool IsLanguage(std::string_view code) {
    return std::ranges::count(Translations::LanguageCodes(), code) > 0;
}

// Ties `languageIdentifier` to the codes that `Translations` knows.
const NeededName::Kind LANGUAGE{"language", &IsLanguage};

}  // namespace

ENGINE_REGISTER(LanguageCard);
ENGINE_REGISTER(LanguageButton);
ENGINE_REGISTER(LanguageSelectMenu);

void LanguageCard::Describe(Schema<LanguageCard>& schema) {
    schema.Field("selectedImage", &LanguageCard::selectedImage);
}

void LanguageButton::Describe(Schema<LanguageButton>& schema) {
    schema.Field("languageSelectMenu", &LanguageButton::languageSelectMenu).Operation("Open", &LanguageButton::Open);
}

void LanguageButton::Open() {
    languageSelectMenu->GetObject().SetActive(true);
}

void LanguageSelectMenu::LanguageData::Describe(Schema<LanguageData>& schema) {
    schema.Named("languageIdentifier", &LanguageData::languageIdentifier, LANGUAGE)
        .Field("language", &LanguageData::language);
}

void LanguageSelectMenu::Describe(Schema<LanguageSelectMenu>& schema) {
    schema.Field("flags", &LanguageSelectMenu::flags)
        .Field("languageCard", &LanguageSelectMenu::languageCard)
        .Field("languageButton", &LanguageSelectMenu::languageButton);
}

void LanguageSelectMenu::Check(Problems& problems) const {
    // A misspelt code is named where it stands.
    const auto isKnown = [](const LanguageData& flag) { return IsLanguage(flag.languageIdentifier); };
    if (!std::ranges::all_of(flags, isKnown)) return;
    std::vector<std::pair<std::string, std::vector<std::string>>> cardsOf;
    for (std::string_view code : Translations::LanguageCodes()) {
        // Pairs each code with the places in `flags` that name it: none for a missing card, two
        // such as flags[0] and flags[3] for a doubled one. The reference holds only until the next
        // `emplace_back`, which may move the elements, and this local `cards` is not the member.
        std::vector<std::string>& cards =
            cardsOf.emplace_back(fmt::format("\"{}\"", code), std::vector<std::string>()).second;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i].languageIdentifier == code) cards.push_back(fmt::format("flags[{}]", i));
        }
    }
    if (const std::string wrong = Problems::SayEachOnce(cardsOf); !wrong.empty())
        problems.Add(Problem{.field = "flags", .detail = "each language has one card: " + wrong});
}

// Call it once per menu, since each call appends another set to `cards`. The marks are set after
// the loop, when the list is complete, and the pattern card is hidden last.
void LanguageSelectMenu::Load() {
    Object& original = languageCard->GetObject();
    for (const LanguageData& flag : flags) {
        LanguageCard* card = Instantiate(original, original.Parent()).GetComponent<LanguageCard>();
        card->GetComponentInChildren<Text>()->SetText(flag.language);
        card->languageIdentifier = flag.languageIdentifier;
        card->GetComponentInChildren<Button>()->onClick.Add(
            this, [this, identifier = flag.languageIdentifier] { Choose(identifier); }, "LanguageSelectMenu.Choose",
            flag.languageIdentifier);
        cards.push_back(card);
    }
    SetCorrectSelected();
    original.SetActive(false);
}

// The language changes first, because `SetCorrectSelected` compares each card with the current
// code. The button is optional.
void LanguageSelectMenu::Choose(const std::string& identifier) {
    Translations::SetLanguage(identifier);
    if (languageButton) languageButton->UpdateFlag();
    SetCorrectSelected();
}

void LanguageSelectMenu::SetCorrectSelected() {
    for (LanguageCard* card : cards) {
        card->selectedImage->SetActive(card->languageIdentifier == Translations::LanguageCode());
    }
}

void LanguageSelectMenu::OnEnable() {
    // So that the opening animation starts from nothing, on the next frame.
    GetComponent<Animator>()->SetEnabled(false);
    GetObject().SetLocalScale(Vec2(0));
}

void LanguageSelectMenu::OnFrame() {
    // Undoes the switch-off in `OnEnable`; on later frames the animator is already on.
    GetComponent<Animator>()->SetEnabled(true);
    if (Input::KeyDown(Key::ESCAPE)) GetObject().SetActive(false);
}

}  // namespace game
