/*
 * Shows what the campaign record has bought and spends upgrade points on more. SelectUpgrade
 * remembers a key, Upgrade buys for that key, and the bars, achievements and previews are then
 * worked out again from CampaignData and EndlessDeadsData, which hold the real state. The previews
 * are dressed by inactive units, so OnStart must make those before it shows the record. The ways
 * out depend on the mode, and on static flags shared with the shop and the map.
 */
#include "screens/armory/armory_menu.h"

#include <fmt/ranges.h>

#include <set>

#include "battle/asset_cache.h"
#include "battle/sound/sound_manager.h"
#include "battle/units/main_statue.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "platform/host.h"
#include "progress/achievements_data.h"
#include "progress/campaign_data.h"
#include "progress/endless_deads_data.h"
#include "roster/units/archer.h"
#include "screens/armory/upgrade_box.h"
#include "screens/loading_screen.h"
#include "screens/shop/shop.h"
#include "services/ads/ad_helper.h"
#include "services/remote_tuning_variables.h"

namespace game {
namespace {

using Achievement = AchievementsData::AchievementType;

// Ties a configured name to CampaignData::IsUpgrade, both for the boxes and for the argument of
// SelectUpgrade.
const NeededName::Kind UPGRADE{"upgrade", &CampaignData::IsUpgrade};

// Added to the gold of the endless run along with the barricade.
constexpr int BARRICADE_GOLD = 500;
/// The levels whose victory brings each kind.
constexpr int ARCHER_LEVEL = 1, VORIDADA_LEVEL = 4, RAZEREVA_LEVEL = 6, GIANT_LEVEL = 9;

// An achievement is earned when all the upgrades in its row are at their last level, so a row with
// one key needs just that one.
const std::pair<Achievement, std::vector<const char*>> FULL_UPGRADES[] = {
    {Achievement::FULL_MINER, {CampaignData::U_MINER_BAG, CampaignData::U_MINER_PICKAXE}},
    {Achievement::FULL_DERODARE, {CampaignData::U_DERODARE_ARROW}},
    {Achievement::FULL_ZUDIREDUVE, {CampaignData::U_ZUDIREDUVE_SPEED, CampaignData::U_ZUDIREDUVE_SWORD}},
    {Achievement::FULL_VORIDADA,
     {CampaignData::U_VORIDADA_SHIELD, CampaignData::U_VORIDADA_SPEAR, CampaignData::U_VORIDADA_HELMET}},
    {Achievement::FULL_GIANT, {CampaignData::U_GIANT_HEALTH}},
    {Achievement::FULL_RAZEREVA, {CampaignData::U_RAZEREVA_STUN, CampaignData::U_RAZEREVA_SUMMON}},
    {Achievement::FULL_STATUE,
     {CampaignData::U_CASTLE_ARCHER, CampaignData::U_STATUE_HEALTH, CampaignData::U_STATUE_INCOME}},
};

bool IsFull(std::string_view key) {
    return CampaignData::GetUpgradeLevel(key) == CampaignData::GetUpgradeMaxLevel(key);
}

// The result is the share of levels that the player paid for. A sword at level 3 of 5 gives (3 -
// 1) / (5 - 1) = 0.5, where another upgrade would give 3 / 5 = 0.6. At level 0 nothing is
// subtracted, which keeps the share from going below 0.
float BoughtShare(std::string_view key) {
    const int level = CampaignData::GetUpgradeLevel(key);
    // The campaign itself gives the first sword.
    const int given = key == CampaignData::U_ZUDIREDUVE_SWORD && level > 0 ? 1 : 0;
    return static_cast<float>(level - given) / static_cast<float>(CampaignData::GetUpgradeMaxLevel(key) - given);
}

// This runs after each press of Upgrade and goes through all the rows, so Unlock is called again
// for achievements earned earlier.
void UnlockFullUpgrades() {
    for (const auto& [achievement, keys] : FULL_UPGRADES) {
        if (std::ranges::all_of(keys, IsFull)) AchievementsData::Unlock(achievement);
    }
}

void BuyBarricade() {
    // The order matters: a point is asked for only when there is no barricade yet, so a second
    // press costs nothing.
    const bool isBought = !EndlessDeadsData::_hasBarricade() && CampaignData::SpendUpgradePoint();
    if (isBought) {
        EndlessDeadsData::SetHasBarricade(true);
        EndlessDeadsData::SetGold(EndlessDeadsData::_gold() + BARRICADE_GOLD);
        AchievementsData::Unlock(Achievement::ENDLESS_DEAD_BARRICADE);
    }
    // A refused purchase is heard as the error sound.
    SoundManager::PlayAtCamera(isBought ? "ArmoryUpgrade"_sound : "Error"_sound,
                               {.priority = 1, .group = SoundGroup::UI});
}

constexpr std::string_view UNITS_FOLDER = "Units/";

/// From the path of a unit's template, which names it for the content check.
Unit* MakePreviewUnit(std::string_view path) {
    // The folder is cut off by its length alone, so "Units/Miner" becomes "Miner". A path must
    // therefore begin with that folder.
    Object& made = Instantiate(*AssetCache::GetUnitPrefabForArmory(path.substr(UNITS_FOLDER.size())));
    made.SetActive(false);
    return made.GetComponent<Unit>();
}

void Dress(SkeletonAnimation& preview, Unit& unit) {
    // The previews are dressed again after each purchase, so each dressing starts from the setup
    // pose, before the skin and the slots go on.
    preview.GetSkeleton().SetToSetupPose();
    preview.GetSkeleton().SetSkin(unit.skin);
    // Archers, the castle archer among them, need their own slots set before the campaign's are
    // laid over them.
    if (dynamic_cast<Archer*>(&unit)) unit.SetSlots(preview);
    unit.SetSlotsFromCampaignData(preview);
}

bool DoesShopComeBeforeMap() {
    const RemoteTuningVariables* tuning = RemoteTuningVariables::instance;
    // With no tuning instance, a default-made one supplies the answer.
    return tuning ? tuning->isForcingsUsersThroughShopInCampaign
                  : RemoteTuningVariables().isForcingsUsersThroughShopInCampaign;
}

}  // namespace

ENGINE_REGISTER(ArmoryMenu);

void ArmoryMenu::UpgradeButton::Describe(Schema<UpgradeButton>& schema) {
    schema.Field("button", &UpgradeButton::button)
        .Named("upgrade", &UpgradeButton::upgrade, UPGRADE)
        .Field("minLevel", &UpgradeButton::minLevel)
        .Between(0, CampaignData::LAST_LEVEL);
}

void ArmoryMenu::Describe(Schema<ArmoryMenu>& schema) {
    schema.Field("description", &ArmoryMenu::description)
        .Field("title", &ArmoryMenu::title)
        .Field("upgradePoints", &ArmoryMenu::upgradePoints)
        .Field("endlessDeadsBarricadeUpgrade", &ArmoryMenu::endlessDeadsBarricadeUpgrade)
        .Field("tournamentModeBackground", &ArmoryMenu::tournamentModeBackground)
        .Field("standardModeBackground", &ArmoryMenu::standardModeBackground)
        .Field("endlessModeBackground", &ArmoryMenu::endlessModeBackground)
        .Field("miner", &ArmoryMenu::miner)
        .Field("zudireduve", &ArmoryMenu::zudireduve)
        .Field("archer", &ArmoryMenu::archer)
        .Field("voridada", &ArmoryMenu::voridada)
        .Field("razereva", &ArmoryMenu::razereva)
        .Field("castleArcher", &ArmoryMenu::castleArcher)
        .Field("giant", &ArmoryMenu::giant)
        .Field("statue", &ArmoryMenu::statue)
        .Field("audioSource", &ArmoryMenu::audioSource)
        .Field("upgradePointsButton", &ArmoryMenu::upgradePointsButton)
        .Field("upgradeButtons", &ArmoryMenu::upgradeButtons)
        .Field("youHavePointsLeftToSpend", &ArmoryMenu::youHavePointsLeftToSpend)
        .Operation("SelectUpgrade", &ArmoryMenu::SelectUpgrade, UPGRADE)
        .Operation("Upgrade", &ArmoryMenu::Upgrade)
        .Operation("ClickUpgradePoints", &ArmoryMenu::ClickUpgradePoints)
        .Operation("ReadyButton", &ArmoryMenu::ReadyButton)
        .Operation("MapButton", &ArmoryMenu::MapButton)
        .Operation("ShopButton", &ArmoryMenu::ShopButton)
        .Operation("SkinButton", &ArmoryMenu::SkinButton);
}

void ArmoryMenu::OnEnable() {
    ADHelper::ShowInter();
    // The reminder stays hidden until ReadyButton finds points unspent.
    youHavePointsLeftToSpend->SetActive(false);
}

void ArmoryMenu::OnStart() {
    const bool isTournament = CampaignData::IsInTournamentMode(), isEndless = CampaignData::IsInEndlessDeadsMode();
    // The standard background stands for neither of the other two modes.
    standardModeBackground->SetActive(!isTournament && !isEndless);
    tournamentModeBackground->SetActive(isTournament);
    endlessModeBackground->SetActive(isEndless);

    UpdateButtonStates();
    description->SetText("");
    title->SetText("");
    // SetSlots, which ShowRecord calls first, reads through these units, so they must exist by
    // then.
    MakePreviewUnits();
    ShowRecord();
}

void ArmoryMenu::OnFrame() {
    // Points are read again in each frame, so one spent or earned shows up without any call to
    // this menu. The button that offers more appears only when none are left.
    upgradePoints->SetText(std::to_string(CampaignData::upgradePoints));
    upgradePointsButton->SetActive(CampaignData::upgradePoints <= 0);
    if (Input::KeyDown(Key::ESCAPE)) MapButton();

    // The keys below work only in a development build. Both change the campaign itself, after
    // which the whole record has to be drawn again.
    if (!platform::Host::isDev) return;
    if (Input::KeyDown(Key::R)) {
        CampaignData::Reset();
        ShowRecord();
    }
    if (Input::KeyDown(Key::N)) {
        CampaignData::NextLevel();
        ShowRecord();
    }
}

void ArmoryMenu::OnDestroy() {
    // The flag is static and would outlive the menu, so it is cleared here for the next visit.
    justCameFromMap = false;
}

void ArmoryMenu::MakePreviewUnits() {
    minerUnit = MakePreviewUnit("Units/Miner"_template);
    archerUnit = MakePreviewUnit("Units/Archer"_template);
    castleArcherUnit = MakePreviewUnit("Units/Archer"_template);
    // Both archers come from one template. Only this flag tells them apart, so it is set before
    // the first dressing.
    castleArcherUnit->GetComponent<Archer>()->isCastleArcher = true;
    voridadaUnit = MakePreviewUnit("Units/Voridada"_template);
    razerevaUnit = MakePreviewUnit("Units/Razereva"_template);
    zudireduveUnit = MakePreviewUnit("Units/Zudireduve"_template);
    giantUnit = MakePreviewUnit("Units/Giant"_template);
}

void ArmoryMenu::ShowRecord() {
    SetSlots();
    ShowUnitsForLevel();
    UpdateProgressBars();
}

void ArmoryMenu::SetSlots() {
    Dress(*voridada, *voridadaUnit);
    Dress(*miner, *minerUnit);
    Dress(*archer, *archerUnit);
    Dress(*castleArcher, *castleArcherUnit);
    Dress(*zudireduve, *zudireduveUnit);
    Dress(*razereva, *razerevaUnit);
    Dress(*giant, *giantUnit);
    MainStatue::SetUpgrades(*statue);
    statue->SetScaleForUpgradeMenu();
}

void ArmoryMenu::ShowUnitsForLevel() {
    const int level = CampaignData::level;
    // Levels are compared strictly: a box with minLevel 4 is hidden at level 4 and appears at
    // level 5, and one with 0 appears from level 1. The kinds below follow the same rule, so the
    // archer shows from level 2.
    for (const UpgradeButton& box : upgradeButtons) box.button->GetObject().SetActive(box.minLevel < level);
    archer->GetObject().SetActive(level > ARCHER_LEVEL);
    voridada->GetObject().SetActive(level > VORIDADA_LEVEL);
    razereva->GetObject().SetActive(level > RAZEREVA_LEVEL);
    giant->GetObject().SetActive(level > GIANT_LEVEL);
}

void ArmoryMenu::UpdateButtonStates() {
    // The barricade's UpgradeBox is looked for on or below its place, while the other boxes carry
    // theirs on the button itself.
    endlessDeadsBarricadeUpgrade->GetComponentInChildren<UpgradeBox>()->SetSelected(selectedItem ==
                                                                                    CampaignData::U_ENDLESS_BARRICADE);
    for (const UpgradeButton& box : upgradeButtons) {
        box.button->GetComponent<UpgradeBox>()->SetSelected(box.upgrade == selectedItem);
    }
}

void ArmoryMenu::UpdateProgressBars(std::string_view justUpgraded) {
    // The barricade is not among upgradeButtons and draws its own bar.
    if (justUpgraded == CampaignData::U_ENDLESS_BARRICADE) return endlessDeadsBarricadeUpgrade->Refresh();
    for (const UpgradeButton& box : upgradeButtons) {
        // The argument means that the animation is skipped, so only the upgrade just pressed plays
        // it. ShowRecord passes no key, and boxes that were full already take their look quietly.
        if (IsFull(box.upgrade)) box.button->GetComponent<UpgradeBox>()->SetUpgraded(box.upgrade != justUpgraded);
        UpgradeBox::Fill(box.button->GetObject(), BoughtShare(box.upgrade));
    }
}

void ArmoryMenu::Check(Problems& problems) const {
    CheckButtons(problems);
    // Both texts are used below, so a missing one ends the check here.
    if (!title || !description) return;
    for (const auto& [shownTitle, shownDescription] : CampaignData::UpgradeTerms()) {
        title->CheckTerm(problems, shownTitle);
        description->CheckTerm(problems, shownDescription);
    }
}

// Each upgrade fills the bar of its own box, and the barricade has a place of its own.
void ArmoryMenu::CheckButtons(Problems& problems) const {
    // A box whose upgrade is misspelt is already named, and would only be missed again here.
    const bool isEachKnown = std::ranges::all_of(
        upgradeButtons, [](const UpgradeButton& box) { return CampaignData::IsUpgrade(box.upgrade); });
    // All the miscounted upgrades go into one problem, joined by semicolons, as in "A has none; B
    // has 2, first and second". Keys come from CampaignData, so an upgrade that no box mentions is
    // found too.
    Problem wrong{.field = "upgradeButtons", .detail = "each upgrade has one box: "};
    bool isWrong = false;
    for (std::string_view key : CampaignData::UpgradeKeys()) {
        if (key == CampaignData::U_ENDLESS_BARRICADE) continue;
        std::vector<const UpgradeButton*> boxes;
        for (const UpgradeButton& box : upgradeButtons) {
            if (box.upgrade == key) boxes.push_back(&box);
        }
        // Two boxes for one key are reported in any case, but a missing box only when each box has
        // a known name.
        if ((boxes.empty() && isEachKnown) || boxes.size() > 1) wrong.Say(isWrong ? "; " : "");
        if (boxes.empty() && isEachKnown) wrong.Say(fmt::format("{} has none", key));
        if (boxes.size() > 1) {
            wrong.Say(fmt::format("{} has {}, ", key, boxes.size()));
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (i > 0) wrong.Say(" and ");
                // A box can lack its button, and then has no path to give.
                if (boxes[i]->button) {
                    wrong.Name(boxes[i]->button->GetObject().Path());
                } else {
                    wrong.Say("none");
                }
            }
        }
        isWrong = isWrong || (boxes.empty() && isEachKnown) || boxes.size() > 1;
    }
    if (isWrong) problems.Add(std::move(wrong));
    std::set<const Button*> buttons;
    for (const UpgradeButton& box : upgradeButtons) {
        if (!box.button) continue;
        const std::string path = box.button->GetObject().Path();
        // Inserting fails when the button is already in the set, so the second box to use it is
        // the one reported.
        if (!buttons.insert(box.button).second) {
            problems.Add(
                Problem{.field = "upgradeButtons", .detail = "the box "}.Name(path).Say(" stands for two upgrades"));
        }
        if (!box.button->GetComponent<UpgradeBox>()) {
            problems.Add(Problem{.field = "upgradeButtons", .detail = "the box "}.Name(path).Say(" has no UpgradeBox"));
        }
    }
}

void ArmoryMenu::SelectUpgrade(const std::string& upgrade) {
    // UpdateButtonStates compares each box with selectedItem, so the new choice is stored before
    // that call.
    selectedItem = upgrade;
    description->SetTerm(CampaignData::GetUpgradeDescription(upgrade));
    title->SetTerm(CampaignData::GetUpgradeTitle(upgrade));
    UpdateButtonStates();
    audioSource->Play();
}

// The selection stays after a purchase, so pressing again goes for the next level. With nothing
// selected no purchase is tried, but the achievements and previews are still brought up to date.
void ArmoryMenu::Upgrade() {
    if (!selectedItem.empty()) {
        if (selectedItem == CampaignData::U_ENDLESS_BARRICADE) {
            BuyBarricade();
        } else {
            CampaignData::Upgrade(selectedItem);
        }
        UpdateProgressBars(selectedItem);
    }
    UnlockFullUpgrades();
    SetSlots();
}

void ArmoryMenu::ClickUpgradePoints() {
    // The points are added by the callback handed over here, and OnFrame then shows the new
    // number.
    ADHelper::ShowVideo(&CampaignData::AddUpgradePoints);
}

void ArmoryMenu::ReadyButton() {
    if (CampaignData::upgradePoints <= 0) return MapButton();
    // With points left, this only shows the reminder and stays in the menu. MapButton leaves
    // without asking.
    youHavePointsLeftToSpend->SetActive(true);
}

void ArmoryMenu::MapButton() {
    const bool isTournament = CampaignData::IsInTournamentMode(), isEndless = CampaignData::IsInEndlessDeadsMode();
    Log::Debug("Tournament mode: {}", isTournament);
    Log::Debug("Endless mode: {}", isEndless);

    // The level is chosen before the game scene is loaded. Tournament mode loads the same scene
    // and leaves levelToLoad as it is.
    if (isEndless) Game::levelToLoad = EndlessDeadsData::LEVEL_NAME;
    if (isEndless || isTournament) return LoadingScreen::LoadLevel("Game"_scene);
    // In the standard mode the map comes next if the player has just been there or the tuning does
    // not put the shop first. Otherwise the shop opens, told beforehand that its back button leads
    // to the map.
    if (justCameFromMap || !DoesShopComeBeforeMap()) return LoadingScreen::LoadLevel("Map"_scene);
    Shop::isBackButtonRedirectingToMap = true;
    ShopButton();
}

void ArmoryMenu::ShopButton() {
    LoadingScreen::LoadLevel("Shop"_scene);
}

void ArmoryMenu::SkinButton() {
    // The flag is static, so it lasts through the change of scene.
    Shop::shouldOpenSkinShop = true;
    ShopButton();
}

}  // namespace game
