#pragma once

#include "battle/units/unit_type.h"
#include "common/prelude.h"

namespace game {

/// The card that describes a kind of undead. The match stands still while it is shown.
class EndlessDeadsNewUnitMenu : public Behaviour {
public:
    struct UnitData {
        static void Describe(Schema<UnitData>& schema);

        UnitType type = UnitType::MINION;
        /// Terms.
        std::string title, description, points;
        /// For the alert, and for the card.
        const Sprite *notificationImage = nullptr, *actionImage = nullptr;
    };

    static inline Ref<EndlessDeadsNewUnitMenu> instance;

    static void Describe(Schema<EndlessDeadsNewUnitMenu>& schema);

    std::vector<UnitData> units;

    /// Does nothing for a kind without a record.
    void Show(UnitType type);
    void Hide();
    /// An empty record for a kind without one.
    UnitData GetNewUnitData(UnitType type) const;
    /// Lays out every kind's card.
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    const UnitData* Find(UnitType type) const;

    Ref<Text> title, description, points;
    Ref<Image> preview;
};

/// A button that announces a kind of undead, and opens its card.
class EndlessDeadAlert : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadAlert>& schema);

    Ref<Image> image;

    void Announce(UnitType type, const Sprite* picture);
};

/// Raises one of the alerts below it when a kind of undead comes onto the field for the first time in a run.
class EndlessDeadAlertManager : public Behaviour {
public:
    static void Describe(Schema<EndlessDeadAlertManager>& schema);

    Ref<EndlessDeadsNewUnitMenu> newUnitMenu;

    /// Raises at most one alert.
    void CheckNotifications();
    static bool ShouldShowNotificationForUnit(UnitType type);

protected:
    void OnStart() override;

private:
    void CheckEverySecond();
    EndlessDeadAlert* FindFreeAlert() const;
};

}  // namespace game
