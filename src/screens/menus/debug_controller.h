#pragma once

#include "common/prelude.h"

namespace game {

/// The developers' scene: a button for each level, and some short cuts.
class DebugController : public Behaviour {
public:
    static void Describe(Schema<DebugController>& schema);

    void LoadLevel(const std::string& name);
    void ResetCampaign();
    void AddGems();
    void NextLevel();
    void BackToMainMenu();
    void TestGamerPersonality();

protected:
    void OnStart() override;

private:
    Ref<Object> levelContent, buttonPrefab;
    /// With `--dev`, whatever the content says is replaced by every template under "Levels".
    std::vector<std::string> levelNames;
};

/// A fortune in gems, for the developers.
class HackGems {
public:
    static HackGems& getInstance();

    void Give();
};

}  // namespace game
