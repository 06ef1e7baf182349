#pragma once

#include "common/prelude.h"

namespace game {

/// The switches that the remote-tuning service can change, kept for the whole run.
class RemoteTuningVariables : public Behaviour {
public:
    /// A listener. Two are equal when they call the same object.
    using RemoveVariableUpdate = Ref<class RemotelyTuned>;

    /// None until the start-up scene has started.
    static inline Ref<RemoteTuningVariables> instance;

    int endessDeadsAdFrequency = 2;
    bool isChristmas = false;
    bool deadsThemeOnMainMenu = false;
    bool isShowingQuessamFullScreenAd = false;
    bool isShowingQuessamPopupAd = false;
    bool isForcingsUsersThroughShopInCampaign = true;
    std::string amazonLink = "None";

    static void AddListener(RemoveVariableUpdate listener);
    static void RemoveListener(RemoveVariableUpdate listener);

protected:
    void OnStart() override;

private:
    void HandleUpdate();

    static inline std::vector<RemoveVariableUpdate> listeners;
};

/// Hears of each update that arrives while it exists, active or not.
class RemotelyTuned : public Behaviour {
public:
    virtual void RemoteVariablesUpdated() {}

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// Its object shows or hides with the remote switch for the undead theme.
class DeadsThemeForMainMenu : public RemotelyTuned {
public:
    void RemoteVariablesUpdated() override;
};

}  // namespace game
