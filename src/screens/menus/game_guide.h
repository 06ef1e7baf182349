#pragma once

#include "common/prelude.h"

namespace game {

class Unit;

/// The guide. Its chapters are the objects tagged "Panel", one shown at a time.
class GameGuide : public Behaviour {
public:
    static void Describe(Schema<GameGuide>& schema);

    void BackButton();
    void PickPanel(Object* panel);
    void OpenCredits();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> defaultPanel;
};

/// Shows one of its children at a time, as pages.
class InfoPages : public Behaviour {
public:
    static void Describe(Schema<InfoPages>& schema);

    void NextPage();
    void PreviousPage();
    void SetPageActive(int page);
    void DisableAnimator();
    /// Lays out the number of the last page, the widest.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    int LastPage() const { return static_cast<int>(pages.size()) - 1; }

    Ref<Animator> animator;
    Ref<Text> pageNumber;
    Ref<Object> leftArrow, rightArrow;
    std::vector<Ref<Object>> pages;
    int currentPage = 0;
};

/// Shows the numbers of a unit's template, so that the guide follows the tuning.
class UnitFacts : public Behaviour {
public:
    static void Describe(Schema<UnitFacts>& schema);

protected:
    void OnStart() override;

private:
    Ref<Unit> unit;
    Ref<Text> cost, buildTime, population, health;
};

}  // namespace game
