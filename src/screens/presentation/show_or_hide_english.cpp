/*
 * Swaps two objects to match the language, checked every frame so that a change shows at once.
 */
#include "screens/presentation/show_or_hide_english.h"

#include "engine/content/schema.h"
#include "engine/text/translations.h"

namespace game {

ENGINE_REGISTER(ShowOrHideEnglish);

void ShowOrHideEnglish::Describe(Schema<ShowOrHideEnglish>& schema) {
    schema.Field("english", &ShowOrHideEnglish::english).Field("alternate", &ShowOrHideEnglish::alternate);
}

void ShowOrHideEnglish::OnFrame() {
    const bool isEnglish = Translations::Language().find("English") != std::string::npos;
    // Tests the one to be hidden, so the swap is skipped once it is inactive.
    if (!(isEnglish ? alternate : english)->IsActiveSelf()) return;
    english->SetActive(isEnglish);
    alternate->SetActive(!isEnglish);
}

}  // namespace game
