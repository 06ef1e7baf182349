#pragma once

#include "common/prelude.h"

namespace game {

class LanguageSelectMenu;

/// One language to choose.
class LanguageCard : public Component {
public:
    static void Describe(Schema<LanguageCard>& schema);

    Ref<Object> selectedImage;
    std::string languageIdentifier;
};

/// The main menu's language control.
class LanguageButton : public Behaviour {
public:
    static void Describe(Schema<LanguageButton>& schema);

    void Open();
    /// The control shows the same globe in every language, so there is nothing to change.
    void UpdateFlag() {}

protected:
    void OnStart() override { UpdateFlag(); }

private:
    Ref<LanguageSelectMenu> languageSelectMenu;
};

/// The popup that changes the language of the whole game at once.
class LanguageSelectMenu : public Behaviour {
public:
    struct LanguageData {
        static void Describe(Schema<LanguageData>& schema);

        /// The language's code, and its name in itself.
        std::string languageIdentifier, language;
    };

    static void Describe(Schema<LanguageSelectMenu>& schema);
    /// Each language of the texts has one card.
    void Check(Problems& problems) const override;

    /// Makes a card for each language.
    void Load();
    /// Marks the card of the current language.
    void SetCorrectSelected();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Choose(const std::string& identifier);

    std::vector<LanguageData> flags;
    Ref<LanguageCard> languageCard;
    Ref<LanguageButton> languageButton;
    std::vector<Ref<LanguageCard>> cards;
};

}  // namespace game
