#pragma once

#include "common/prelude.h"

namespace game {

/// What surrounds the map: the player's gems and points, and the ways to the other screens.
class MapMenu : public Behaviour {
public:
    static void Describe(Schema<MapMenu>& schema);

    void LoadArmory();
    void LoadShop();
    void Back();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void ShowWealth();

    Ref<Text> gemsText, upgradePointsText;
    Ref<Object> gemsToSpendNotification, upgradePointsToSpendNotification;
};

/// Tells of the level that the flag starts.
class MapLevelNote : public Behaviour {
public:
    static void Describe(Schema<MapLevelNote>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    Ref<Text> number, title, note;
    int shownLevel = 0;
};

/// Makes every point of a finished campaign's map a button that chooses its level.
class CampaignFinishedMap : public Behaviour {
public:
    static void Describe(Schema<CampaignFinishedMap>& schema);

    void SelectLevel(int levelIndex);

protected:
    void OnStart() override;

private:
    Ref<Button> levelButton;
    Ref<Object> mapPoints;
};

/// The notice that says so, until it has been closed once.
class TapToPlayAnyLevelOnlyShowOnce : public Behaviour {
public:
    static void Describe(Schema<TapToPlayAnyLevelOnlyShowOnce>& schema);

    void Close();

protected:
    void OnStart() override;
};

}  // namespace game
