/*
 * Decides once per run whether to show the rating panel, from a stored count of runs, the best
 * campaign progress and a stored mark that the player was asked. Init does all of this; Rate and
 * Escape only hide the panel.
 */
#include "screens/menus/rate_menu.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "progress/campaign_data.h"

namespace game {
namespace {

constexpr const char* OPENINGS_KEY = "NumberTimesOpenedApp";
constexpr const char* ASKED_KEY = "hasAskedToRate";
/// A player is asked once past both.
constexpr int OPENINGS_TO_PASS = 3, LEVEL_TO_PASS = 4;

// Gives -1 when no slot has got further than that.
int BestLevel() {
    int best = -1;
    for (int slot = 0; slot < CampaignData::CAMPAIGN_SAVE_SLOTS; ++slot) {
        best = std::max(best, CampaignData::GetSaveSlotProgress(slot));
    }
    return best;
}

}  // namespace

ENGINE_REGISTER(RateMenu);

void RateMenu::Describe(Schema<RateMenu>& schema) {
    schema.Operation("Rate", &RateMenu::Rate);
}

int RateMenu::TimesOpened() {
    // The ceiling leaves room for the + 1 in Init, and a negative stored count reads as 0.
    return Clamp(Store::GetInt(OPENINGS_KEY), 0, std::numeric_limits<int>::max() - 1);
}

void RateMenu::Init() {
    // The flag is static, so coming back to the menu later in the run stops here.
    if (!std::exchange(IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION, false)) return;
    const int openings = TimesOpened();
    // The count excludes the current run, so the fifth run, which reads 4, is the first that can
    // ask.
    if (openings > OPENINGS_TO_PASS && BestLevel() > LEVEL_TO_PASS && Store::GetInt(ASKED_KEY) == 0) {
        GetObject().SetActive(true);
        // Set on showing rather than on rating, so closing the panel also uses up the one request.
        Store::SetFlag(ASKED_KEY, true);
    }
    Store::SetInt(OPENINGS_KEY, openings + 1);
    Store::Flush();
}

void RateMenu::Rate() {
    platform::LinkOpener::Open(platform::Settings::Get().Link("storePage"));
    GetObject().SetActive(false);
}

void RateMenu::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) GetObject().SetActive(false);
}

}  // namespace game
