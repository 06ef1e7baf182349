/*
 * Gives developers a button per level and short cuts for gems, campaign progress and a test match.
 * `OnStart` copies one button for each name, and each copy calls `LoadLevel`, which leaves the
 * name in `Game::levelToLoad` and opens the "Game" scene. `AddGems` and `HackGems` share
 * `AddGemsQuietly`, which changes the saved balance.
 */
#include "screens/menus/debug_controller.h"

#include "battle/personality.h"
#include "engine/content/blueprint.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/game.h"
#include "platform/host.h"
#include "progress/campaign_data.h"
#include "progress/shop/shop_data.h"
#include "screens/loading_screen.h"

namespace game {
namespace {

constexpr int HANDFUL_OF_GEMS = 200, FORTUNE_IN_GEMS = 10000;

// Loads first so that the sum starts from the saved balance. The amount is cut to the room left
// below the largest int: with 50 left, adding 200 adds 50. The balance must not be negative, or
// the subtraction itself would overflow.
void AddGemsQuietly(int amount) {
    ShopData::Load();
    ShopData::gems += std::min(amount, std::numeric_limits<int>::max() - ShopData::gems);
    ShopData::Save();
}

/// The names without those of bases, "Level2" before "Level10".
std::vector<std::string> ListLevels() {
    std::vector<std::string> names = ListContent("templates/Levels");
    std::erase_if(names, Blueprint::IsBase);
    // The key is the text before the first digit, then the length: "Level2" gives ("Level", 6) and
    // "Level10" gives ("Level", 7). Names with equal keys, such as "Level2" and "Level3", keep the
    // order of `ListContent`, which is why the sort must be stable. A name without digits is its
    // own prefix.
    std::ranges::stable_sort(names, {}, [](const std::string& name) {
        return std::pair(name.substr(0, name.find_first_of("0123456789")), name.size());
    });
    return names;
}

}  // namespace

ENGINE_REGISTER(DebugController);

void DebugController::Describe(Schema<DebugController>& schema) {
    schema.Field("levelContent", &DebugController::levelContent)
        .Field("buttonPrefab", &DebugController::buttonPrefab)
        .Field("levelNames", &DebugController::levelNames)
        .Operation("LoadLevel", &DebugController::LoadLevel, LEVEL)
        .Operation("ResetCampaign", &DebugController::ResetCampaign)
        .Operation("AddGems", &DebugController::AddGems)
        .Operation("NextLevel", &DebugController::NextLevel)
        .Operation("BackToMainMenu", &DebugController::BackToMainMenu)
        .Operation("TestGamerPersonality", &DebugController::TestGamerPersonality);
}

void DebugController::OnStart() {
    if (platform::Host::isDev) levelNames = ListLevels();
    // Leaves only the first child of the list before the new buttons are added.
    for (Object* child : levelContent->Children()) {
        if (child->SiblingIndex() > 0) child->Destroy();
    }
    buttonPrefab->SetActive(true);
    for (const std::string& name : levelNames) {
        const Object& button = Instantiate(*buttonPrefab, buttonPrefab->Parent());
        button.GetComponentInChildren<Text>()->SetText(name);
        // The name is captured by value, since the handler runs after the loop is over.
        button.GetComponent<Button>()->onClick.Add(
            this, [this, name] { LoadLevel(name); }, "DebugController.LoadLevel", name);
    }
    buttonPrefab->SetActive(false);
}

void DebugController::LoadLevel(const std::string& name) {
    Game::levelToLoad = name;
    LoadingScreen::LoadLevel("Game"_scene);
}

void DebugController::ResetCampaign() {
    CampaignData::Reset();
}

void DebugController::AddGems() {
    AddGemsQuietly(HANDFUL_OF_GEMS);
}

void DebugController::NextLevel() {
    // The main menu loads no record, and advancing an unloaded one would save over the slot.
    CampaignData::Load();
    CampaignData::NextLevel();
}

void DebugController::BackToMainMenu() {
    LoadingScreen::LoadLevel("MainMenu"_scene, false);
}

void DebugController::TestGamerPersonality() {
    Game::personalityToLoad = Templates::Get("Personalities/Gamer"_template).GetComponent<Personality>();
    Log::Debug("Testing the persona {}", Game::personalityToLoad->GetObject().name);
    LoadLevel("Tournament/_StandardTemplate"_level);
}

HackGems& HackGems::getInstance() {
    static HackGems _instance;
    return _instance;
}

void HackGems::Give() {
    AddGemsQuietly(FORTUNE_IN_GEMS);
}

}  // namespace game
