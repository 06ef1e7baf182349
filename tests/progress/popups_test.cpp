/*
 * Checks the pop-ups and flying pictures that announce progress, by awarding something and
 * following what is on screen over time. Achievements and chests wait in a queue and are shown one
 * at a time, stars and gems raise a displayed count as they land, and a bought item flies to its
 * counter. Many tests set the time scale to 0, so these effects have to run on unscaled time. The
 * real totals are kept apart from the displayed ones, and the tests compare the two.
 */
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/popups/achievement_popup.h"
#include "progress/popups/award_stars_popup.h"
#include "progress/popups/awarded_chest_popup.h"
#include "progress/progress_test.h"
#include "screens/menus/achievements_menu.h"
#include "screens/shop/reward_effects.h"
#include "services/games/google_play_manager.h"
#include "support/battle_test.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using Kind = AchievementsData::AchievementType;
using Achievements = ProgressTest;
using StarBar = BattleTest;
using ChestPopup = ProgressTest;

TEST_F(Achievements, AreAnnouncedOnceEachForSevenSecondsInTurn) {
    // The repeated PHALANX must not queue a second notice, so two notices are due for three calls.
    for (Kind kind : {Kind::PHALANX, Kind::PHALANX, Kind::FULL_GIANT}) AchievementsData::Unlock(kind);
    RunSeconds(6.9f);
    EXPECT_EQ(Scene::FindAll<AchievementPopup>().size(), 1u);
    EXPECT_EQ(AchievementPopup::instance->title->GetText(), "Phalanx");
    // This brings the time to 7.2 seconds, just past the first notice's seven.
    RunSeconds(0.3f);
    EXPECT_EQ(AchievementPopup::instance->title->GetText(), "Max Giant");
    Translations::SetLanguage("zh");
    // No frame has run since the language changed, so the open notice has to be translated at
    // once.
    EXPECT_EQ(AchievementPopup::instance->title->GetText(), Translations::Get("FULL_GIANT_TITLE"));
    // The second notice began at about 7 seconds and is over by 14.2. Unlocking PHALANX once more
    // must not announce it again.
    RunSeconds(7);
    AchievementsData::Unlock(Kind::PHALANX);
    EXPECT_EQ(Scene::Find<AchievementPopup>(), nullptr);
}

TEST_F(Achievements, AreSharedWithTheGamesServiceOnceSignedIn) {
    Store::SetString("achievements", R"({"achievementsUnlocked":{"PHALANX":true}})");
    GooglePlayManager::Login();
    RunFrames(5);
    AchievementsData::Unlock(Kind::SWORD_JUMP);
    // Once signed in, the game shows no notice of its own for a new achievement.
    EXPECT_EQ(Scene::Find<AchievementPopup>(), nullptr);
    // This one is completed at the service only, so the sync has to carry it back into the local
    // data.
    GooglePlayManager::Service().ReportProgress(AchievementsData::achievements.at("FULL_MINER").googlePlayId, 100, {});
    AchievementsData::SyncWithGooglePlay();
    RunFrames(5);

    EXPECT_TRUE(AchievementsData::IsUnlocked("FULL_MINER"));
    long completed = 0;
    // The callback writes to a local variable by reference, so the frames that let it run have to
    // pass before the test returns.
    GooglePlayManager::Service().LoadAchievements([&completed](const auto& all) {
        completed = std::ranges::count(all, true, &GamesService::Achievement::completed);
    });
    RunFrames(2);
    // The three are PHALANX from the store, SWORD_JUMP unlocked while signed in and FULL_MINER
    // reported directly.
    EXPECT_EQ(completed, 3);
}

TEST_F(Achievements, TheScreenListsAllAndTicksTheUnlocked) {
    // FINISH_INSANE is present but false, so a stored entry alone must not tick its card. Only the
    // second card may be ticked.
    Store::SetString("achievements", R"({"achievementsUnlocked":{"FINISH_HARD":true,"FINISH_INSANE":false}})");
    OpenScene("Achievements");
    const auto cards = Scene::FindAll<AchievementCard>();
    ASSERT_EQ(cards.size(), 41u);
    for (const AchievementCard* card : cards) EXPECT_EQ(card->check->IsRunning(), card == cards[1]);
    EXPECT_EQ(cards.back()->title->GetText(), "Brennic Lives!");
}

TEST_F(StarBar, CountsEachLandingOverAPausedBattleAndAnnouncesTheChest) {
    // These stars are counted although no bar is there to show them, which is why the bar later
    // starts at 18/20.
    LootBoxData::AwardStars(18);
    RunFrames();
    EXPECT_EQ(AwardStarsPopup::instance, nullptr) << "there is no bar outside a battle";

    StartMatch();
    Time::SetScale(0);
    LootBoxData::AwardStars(3);
    RunSeconds(1.9f);
    EXPECT_EQ(AwardStarsPopup::instance->progressText->GetText(), "18/20");
    // The three stars land one by one: 18 becomes 19, the next makes a chest and returns the count
    // to 0, and the last gives 1. The chest has to be on screen from 0/20 onwards.
    for (const std::string count : {"19/20", "0/20", "1/20"}) {
        EXPECT_TRUE(RunUntil([&] { return AwardStarsPopup::instance->progressText->GetText() == count; }, 0.8f));
        EXPECT_EQ(Scene::Find<AwardedChestPopup>() != nullptr, count != "19/20");
    }
    RunSeconds(0.4f);
    // One star of twenty fills 1 / 20 = 0.05 of the bar.
    EXPECT_NEAR(AwardStarsPopup::instance->progressBar->fillAmount, 0.05f, 1e-4f);
    EXPECT_TRUE(RunUntil([] { return !AwardStarsPopup::instance; }, 5));
}

TEST_F(ChestPopup, ShowsQueuedChestsOneAfterAnother) {
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) AwardedChestPopup::AwardedChest(false);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Scene::FindAll<AwardedChestPopup>().size(), 1u);
        const Ref<AwardedChestPopup> showing = Scene::Find<AwardedChestPopup>();
        // The reference turns empty once its pop-up is destroyed, so waiting on it follows this
        // one pop-up and not its successor.
        EXPECT_TRUE(RunUntil([&showing] { return !showing; }, 6));
    }
    EXPECT_EQ(Scene::Find<AwardedChestPopup>(), nullptr);
}

// Supplies a gem counter with a landing pad, and stops scaled time so that the flights have to
// manage without it.
class FlyingRewards : public ProgressTest {
protected:
    FlyingRewards() { Time::SetScale(0); }

    Object& counter = *Build(R"({"extends": "Ui/Canvas", "children": [
        {"name": "Counter", "extends": "Ui/Label", "tag": "gemsText", "rect": {"at": [500, 300]},
         "children": [{"name": "Pad", "tag": "gemsLandingPad", "rect": {}}]}]})")
                           .Find("Counter");
};

TEST_F(FlyingRewards, GemsRaiseTheShownCountAsTheyLand) {
    // Up to 99 gems have a picture each. Larger gifts use fewer, so one picture has to stand for
    // several gems: 100 come as 32 and 10000 as 205.
    for (const auto& [gems, pictures] : {std::pair{99, 99}, {100, 32}, {10000, 205}}) {
        const int before = ShopData::gems;
        ShopData::GiveGems(gems, GameEvent::NONE, true, "Gems");
        EXPECT_THAT(LogText(), HasSubstr(fmt::format("Create {} gems", pictures)));
        // After 1.9 seconds no gem has landed yet, so the displayed count must still be the old
        // one.
        RunSeconds(1.9f);
        EXPECT_NEAR(ShopData::gemsToDisplay, before, 0.1);
        EXPECT_TRUE(RunUntil([] { return !Scene::Find<GemRewardEffect>(); }, 15));
        EXPECT_NEAR(ShopData::gemsToDisplay, before + gems, 0.1);
        EXPECT_EQ(counter.GetComponent<Text>()->GetText(), std::to_string(before + gems));
    }

    ShopData::GiveGems(50, GameEvent::NONE, true, "Gems");
    // The scene is left while gems are in the air, and the displayed count has to catch up with
    // the real one.
    OpenScene("Achievements");
    EXPECT_EQ(ShopData::gemsToDisplay, ShopData::gems) << "a scene change cuts the flight short";
}

TEST_F(FlyingRewards, AnItemFliesToTheCounterAndFasterWhenBought) {
    const auto secondsInFlight = [this](bool isBought) {
        const float start = Time::UnscaledNow();
        ItemRewardEffect::Play(Item::THE_ELITE, 0, isBought);
        const Ref<Image> picture = Scene::Find<ItemRewardEffect>()->picture;
        Vec2 last{0};
        RunUntil([&] {
            // The position is noted in each frame while the picture exists, because it cannot be
            // asked for once the picture is gone.
            if (picture) last = picture->Position();
            return !picture;
        });
        EXPECT_LT(glm::distance(last, Vec2(1140, 660)), 80);
        return Time::UnscaledNow() - start;
    };
    // A bought item should take about half as long as one that was given.
    EXPECT_NEAR(secondsInFlight(true) / secondsInFlight(false), 0.5, 0.12);
}

}  // namespace
}  // namespace game
