/*
 * Puts campaign records straight into a save slot, opens the map, armory, ending and main menu
 * scenes on them, and compares the widgets and the stored progress with what each record should
 * lead to. A record has to be in its slot before the scene opens, so UseRecord comes ahead of
 * OpenScene. The helpers find widgets by path below the object named Screen, and Buy goes through
 * the armory's own click handlers. The rating test takes its cases as parameters, and the last
 * test needs settings and recorded links, which it gets from ServicesTest.
 */
#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "progress/achievements_data.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"
#include "progress/shop/shop_data.h"
#include "services/remote_tuning_variables.h"
#include "support/services_test.h"

namespace game {
namespace {

class CampaignScreens : public EngineTest {
protected:
    // Load takes no slot, so the slot has to be selected before it; the text goes under that
    // slot's key, for example campaign1 for slot 1.
    static void UseRecord(int slot, const std::string& record) {
        Store::SetString("campaign" + std::to_string(slot), record);
        CampaignData::SetSaveSlot(slot);
        CampaignData::Load();
    }
    static Object& Widget(std::string_view path) { return *Scene::FindByName("Screen")->Find(path); }
    static float FillOf(const std::string& box) { return Widget(box + "/Fill").GetComponent<Image>()->fillAmount; }
    static int DotsShown() { return static_cast<int>(Widget("Dots").GetComponentsInChildren<Image>().size()); }
    static bool IsMarching() { return Widget("Trail").GetComponent<AudioSource>()->IsPlaying(); }

    // A failed ASSERT returns from this helper only, so the calling test carries on with the
    // failure recorded. A press can succeed as a click and still buy nothing, as the fourth one
    // for giant_health does.
    void Buy(const std::string& key, int presses = 1) {
        ASSERT_TRUE(Click("ArmoryMenu.SelectUpgrade", key));
        for (int i = 0; i < presses; ++i) ASSERT_TRUE(Click("ArmoryMenu.Upgrade"));
    }
};

TEST_F(CampaignScreens, TheNewestStretchIsMarchedOnceForEachSlot) {
    UseRecord(0, R"({"level": 3})");
    RunSeconds(1);
    OpenScene("Map");
    // The baseline on opening the map; the march adds to it, two dots within the next 0.8 seconds.
    const int atFirst = DotsShown();
    EXPECT_TRUE(IsMarching());
    RunSeconds(0.8f);
    EXPECT_EQ(DotsShown(), atFirst + 2);
    EXPECT_FALSE(Widget("Flag").IsActive());

    ASSERT_TRUE(RunUntil([] { return Widget("Flag").IsActive(); }, 3));
    const int all = DotsShown();
    // The flag ends on child 3 of Places, the index being the level in the record.
    EXPECT_LT(glm::distance(Widget("Flag").Position(), Widget("Places").Children()[3]->Position()), 0.001f);
    EXPECT_TRUE(Widget("Flag").GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(IsMarching());

    // This slot's march has been seen, so a second visit starts with the whole trail, the flag and
    // no marching sound.
    OpenScene("Map");
    EXPECT_EQ(DotsShown(), all);
    EXPECT_TRUE(Widget("Flag").IsActive());
    EXPECT_FALSE(IsMarching());

    // Another slot at the same level has not been marched yet and starts from the short trail
    // again. Space then finishes the march at once instead of over seconds.
    UseRecord(1, R"({"level": 3})");
    OpenScene("Map");
    EXPECT_EQ(DotsShown(), atFirst);
    PressKey(Key::SPACE);
    EXPECT_EQ(DotsShown(), all);
    EXPECT_TRUE(Widget("Flag").IsActive());
    EXPECT_FALSE(IsMarching());
}

TEST_F(CampaignScreens, TheEndingPlaysMusicOfItsOwnAndHandsBackToTheMenus) {
    UseRecord(0, R"({"level": 12, "isCampaignFinished": true})");
    // Gathers the clip of each source that is playing in the Music group. Two tracks sounding
    // together would give two entries and fail the match against a single name.
    const auto playingMusic = [] {
        std::vector<std::string> clips;
        for (const AudioSource* source : Scene::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->group == Mixer::FindGroup("Music")) clips.push_back(source->clip->name);
        }
        return clips;
    };
    for (const char* scene : {"Credits", "EndOfGame", "Credits"}) {
        OpenScene(scene);
        RunSeconds(5);
        EXPECT_THAT(playingMusic(), testing::ElementsAre("menu")) << scene;
    }
}

TEST_F(CampaignScreens, TheArmoryOffersWhatTheLevelHasBrought) {
    for (const auto& [level, stall, box] :
         {std::tuple{1, "Archers", "Quiver"}, {4, "Spears", "Shield"}, {6, "Mages", "Hat"}, {9, "Giants", "Growth"}}) {
        for (const bool isWon : {false, true}) {
            SCOPED_TRACE(stall);
            // A bool adds 0 or 1, so the archers are looked for with the record at level 1, where
            // they are still locked, and at level 2, where they are on offer. The doubled braces
            // are literal ones for fmt.
            UseRecord(0, fmt::format(R"({{"level": {}}})", level + isWon));
            OpenScene("Armory");
            EXPECT_EQ(Widget(stall).Find("Figure")->IsActive(), isWon);
            EXPECT_EQ(Widget(box).Find("Box")->IsActive(), isWon);
            EXPECT_EQ(Widget(box).Find("Locked")->IsActive(), !isWon);
            EXPECT_FALSE(Widget("Barricade").IsActive());
        }
    }
}

TEST_F(CampaignScreens, UpgradesFillTheirBarsDressThePreviewsAndUnlockAchievements) {
    UseRecord(0, R"({"level": 10, "upgradePoints": 5, "upgrades": {"zudireduve_sword": 1}})");
    OpenScene("Armory");
    // The record already holds sword level 1, yet the bar is empty: level 1 is the starting point,
    // and the next level fills one third.
    EXPECT_EQ(FillOf("Sword"), 0);
    Buy("zudireduve_sword");
    EXPECT_FLOAT_EQ(FillOf("Sword"), 1.f / 3);
    EXPECT_EQ(Widget("Swords/Figure").GetComponent<SkeletonAnimation>()->GetSkeleton().AttachmentName("weapon"),
              "upgrades/sword2");

    Buy("giant_health", 4);
    // Of 5 points the sword took one and the giant three, which leaves 1. The fourth press found
    // the upgrade full and cost nothing.
    EXPECT_EQ(CampaignData::upgradePoints, 1);
    EXPECT_TRUE(Widget("Growth/Full").IsActive());
    EXPECT_FLOAT_EQ(Widget("Giants/Figure").LocalScale().y, 1.3f);
    EXPECT_TRUE(AchievementsData::IsUnlocked("FULL_GIANT"));
    EXPECT_FALSE(AchievementsData::IsUnlocked("FULL_ZUDIREDUVE"));

    // The control refuses clicks while a point is left. The bag takes the last one, a frame lets
    // the screen follow, and the click then brings the count from 0 back to 1.
    EXPECT_FALSE(Click("ArmoryMenu.ClickUpgradePoints"));
    Buy("miner_bag");
    RunFrames();
    ASSERT_TRUE(Click("ArmoryMenu.ClickUpgradePoints"));
    EXPECT_EQ(CampaignData::upgradePoints, 1);
}

TEST_F(CampaignScreens, TheBarricadeIsSoldOnce) {
    UseRecord(CampaignData::ENDLESS_DEADS_SAVE_SLOT, R"({"level": 12, "upgradePoints": 2})");
    EndlessDeadsData::SetGold(40);
    OpenScene("Armory");
    // Two presses make one sale: points go from 2 to 1, and gold rises once by 500, from 40 to
    // 540.
    Buy("endless_barricade", 2);
    EXPECT_TRUE(EndlessDeadsData::_hasBarricade());
    EXPECT_EQ(EndlessDeadsData::_gold(), 540);
    EXPECT_EQ(CampaignData::upgradePoints, 1);
    EXPECT_EQ(FillOf("Barricade"), 1);
}

TEST_F(CampaignScreens, TheArmoryLeadsThroughTheShopUnlessRemoteTuningSaysOtherwise) {
    UseRecord(0, R"({"level": 2})");
    OpenScene("Armory");
    PressKey(Key::ESCAPE);
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Shop"; }, 1));

    // The flag is changed before the armory opens, so the object built here has to outlast the
    // change of scene for Escape to lead to the map.
    Build(R"({"RemoteTuningVariables": {}})");
    RunFrames(2);
    RemoteTuningVariables::instance->isForcingsUsersThroughShopInCampaign = false;
    OpenScene("Armory");
    PressKey(Key::ESCAPE);
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Map"; }, 1));
}

// One player's history and what the menu should do about it: the first two numbers and wasAsked
// are stored beforehand, while isAsked and chests are the expected results.
struct Opening {
    int earlierOpenings, bestLevel;
    bool wasAsked;
    bool isAsked;
    int chests;
};

class MainMenuOpening : public CampaignScreens, public testing::WithParamInterface<Opening> {};

TEST_P(MainMenuOpening, AsksForARatingAndGivesAChestOnlyToThoseWhoKeepComingBack) {
    const Opening& opening = GetParam();
    Store::SetInt("NumberTimesOpenedApp", opening.earlierOpenings);
    Store::SetInt("hasAskedToRate", opening.wasAsked);
    UseRecord(2, fmt::format(R"({{"level": {}}})", opening.bestLevel));
    OpenScene("MainMenu");
    EXPECT_EQ(Widget("RatePrompt").IsActive(), opening.isAsked);
    // Once set, the stored mark stays set, whether this opening asked or an earlier one did.
    EXPECT_EQ(Store::GetInt("hasAskedToRate"), opening.isAsked || opening.wasAsked);

    OpenScene("MainMenu");
    EXPECT_FALSE(Widget("RatePrompt").IsActive());
    // The menu has been opened twice by now, but the count rises by one and the chest is not given
    // again.
    EXPECT_EQ(Store::GetInt("NumberTimesOpenedApp"), opening.earlierOpenings + 1);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopData::Item::BASIC_LOOT_BOX), opening.chests);
}

// The chest needs two earlier openings. The prompt needs four of them, level 5 and no earlier
// request, so {3, 5}, {4, 4} and the player already asked each miss by one condition.
INSTANTIATE_TEST_SUITE_P(Players, MainMenuOpening,
                         testing::Values(Opening{1, 5, false, false, 0}, Opening{2, 5, false, false, 1},
                                         Opening{3, 5, false, false, 1}, Opening{4, 4, false, false, 1},
                                         Opening{4, 5, false, true, 1}, Opening{9, 9, true, false, 1}));

using MenuLinks = ServicesTest;

TEST_F(MenuLinks, TheRatingPromptAndTheCreditsOpenThePagesThatTheSettingsName) {
    UseSettings(R"({"packageIdentifier": "org.example.game", "links": {"site": "https://example.org/"}})");
    OpenScene("MainMenu");
    // The prompt is switched on by hand, so the conditions for asking play no part here.
    Scene::FindByName("Screen")->Find("RatePrompt")->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Click("RateMenu.Rate"));
    OpenScene("Credits");
    EXPECT_TRUE(Click("Credits.PrivacyPolicyButton"));
    EXPECT_THAT(openedLinks, testing::ElementsAre("market://details?id=org.example.game",
                                                  "https://example.org/privacy/brindakgame.html"));
}

}  // namespace
}  // namespace game
