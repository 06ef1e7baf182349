#pragma once

#include "common/prelude.h"

namespace game {

/// The choice between the campaign, the endless nights and the tournament.
class PlayMenu : public Behaviour {
public:
    static void Describe(Schema<PlayMenu>& schema);

    void BackButton();
    void PlayButton();
    void EndlessDeadsButton();
    void PlayTournamentButton();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Object> areYouSureForTournamentMenu;
};

/// The panel that warns a player who has not been taught yet off the tournament.
class AreYouSureForTournament : public Behaviour {
public:
    static void Describe(Schema<AreYouSureForTournament>& schema);

    /// Goes to the tournament if the tutorial has been seen, and otherwise shows the panel.
    static void EnterOrAsk(Object& panel);
    void ContinueToTournament();
};

}  // namespace game
