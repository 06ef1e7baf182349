/*
 * Fills the campaign's closing screen with its difficulty and times, and pays the gems for that
 * difficulty. OnStart notes a still unpaid reward in pendingDifficulty and sets a timer; the timer
 * pays with an effect, while OnDestroy pays without one if the screen goes first. Pay empties
 * pendingDifficulty, so whichever comes first is the one that pays.
 */
#include "screens/campaign/end_of_game.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "progress/campaign_data.h"
#include "progress/shop/shop_data.h"
#include "screens/presentation/fade_out_in.h"
#include "screens/shop/reward_effects.h"

namespace game {
namespace {

constexpr float REWARD_DELAY = 1.5f;
constexpr std::array GEMS_BY_DIFFICULTY{500, 1000, 1500};

// Difficulty 1 gives 1000; one outside the table, such as -1 or 3, gives 0 instead of reading past
// the array.
int RewardFor(int difficulty) {
    return difficulty >= 0 && difficulty < std::ssize(GEMS_BY_DIFFICULTY) ? GEMS_BY_DIFFICULTY[difficulty] : 0;
}

// The store finds a payment by this text, so a changed format would let a difficulty be paid a
// second time.
std::string PaidKey(int difficulty) {
    return fmt::format("FinishedCampaignGemReward{}", difficulty);
}

}  // namespace

ENGINE_REGISTER(EndOfGame);
ENGINE_REGISTER(EndOfGameGemsReward);

void EndOfGame::Describe(Schema<EndOfGame>& schema) {
    schema.Field("timeToFinish", &EndOfGame::timeToFinish)
        .Field("totalTimeToFinish", &EndOfGame::totalTimeToFinish)
        .Field("difficlty", &EndOfGame::difficlty)
        .Field("panelAnimator", &EndOfGame::panelAnimator)
        .Operation("BackToMainMenu", &EndOfGame::BackToMainMenu)
        .Operation("BackToMap", &EndOfGame::BackToMap);
}

std::string EndOfGame::FormatTime(float seconds) {
    // Without the floor, 59.7 seconds would round up to 60.
    return Game::FormatTime(RoundToInt(std::floor(seconds)));
}

void EndOfGame::OnStart() {
    Time::SetScale(1);
    difficlty->SetText(CampaignData::DifficultyToString(CampaignData::difficulty));
    timeToFinish->SetText(FormatTime(CampaignData::time));
    if (CampaignData::isTrackingTotalPlayTime) {
        panelAnimator->SetTrigger("DoesHaveTotalPlayTime");
        totalTimeToFinish->SetText(FormatTime(CampaignData::totalTime));
    }
    if (FadeOutIn* fade = FadeOutIn::Find()) fade->StartFadeOut();
}

void EndOfGame::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackToMainMenu();
}

void EndOfGame::BackToMainMenu() {
    Scene::Load("MainMenu"_scene);
}

void EndOfGame::BackToMap() {
    Scene::Load("Map"_scene);
}

void EndOfGameGemsReward::Describe(Schema<EndOfGameGemsReward>& schema) {
    schema.Field("amountText", &EndOfGameGemsReward::amountText);
}

void EndOfGameGemsReward::OnStart() {
    // Returning before pendingDifficulty is set also keeps OnDestroy from paying again.
    if (Store::GetInt(PaidKey(CampaignData::difficulty)) != 0) return GetObject().SetActive(false);
    pendingDifficulty = CampaignData::difficulty;
    amountText->SetText(fmt::format("+{}", RewardFor(*pendingDifficulty)));
    CallAfter("DelayedGemReward", REWARD_DELAY, [this] { DelayedGemReward(); });
}

void EndOfGameGemsReward::OnDestroy() {
    // The ending shows only once, so a player who leaves early would never get the reward.
    if (pendingDifficulty) Pay();
}

void EndOfGameGemsReward::DelayedGemReward() {
    ShopData::Load();
    // Taken after the load and before the payment, since both the counter and the effect start
    // from the old amount.
    const int before = ShopData::gems;
    Pay();
    // The flying gems raise the counter as they land.
    ShopData::gemsToDisplay = static_cast<float>(before);
    GemRewardEffect::Play(before, ShopData::gems, nullptr);
}

void EndOfGameGemsReward::Pay() {
    // Emptied before anything is paid. value() throws when nothing is pending, so a caller must
    // know that something is.
    const int difficulty = std::exchange(pendingDifficulty, std::nullopt).value();
    ShopData::GiveGems(RewardFor(difficulty), GameEvent::GEMS_FROM_REWARDS, false, "Gems");
    Store::SetFlag(PaidKey(difficulty), true);
    Store::Flush();
}

}  // namespace game
