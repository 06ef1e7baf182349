/*
 * Puts the sprite for the current difficulty on the child image when Host::isDev is set, and
 * deactivates the object otherwise. It is read once in OnStart, so a later change does not show.
 */
#include "screens/presentation/difficulty_display.h"

#include "engine/content/schema.h"
#include "engine/ui/image.h"
#include "platform/host.h"
#include "progress/campaign_data.h"

namespace game {

ENGINE_REGISTER(DifficultyDisplay);

void DifficultyDisplay::Describe(Schema<DifficultyDisplay>& schema) {
    schema.Field("normal", &DifficultyDisplay::normal)
        .Field("hard", &DifficultyDisplay::hard)
        .Field("insane", &DifficultyDisplay::insane);
}

void DifficultyDisplay::OnStart() {
    if (!platform::Host::isDev) return GetObject().SetActive(false);
    // The order matters, because the difficulty's number is the index.
    const std::array sprites{normal, hard, insane};
    const int difficulty = CampaignData::difficulty;
    if (difficulty >= 0 && difficulty < std::ssize(sprites)) {
        GetComponentInChildren<Image>()->sprite = sprites[difficulty];
    }
}

}  // namespace game
