/*
 * Shows how a run ended and leads back to the tournament scene. Enabling it picks the win or the
 * loss panel from TournamentData. After a win a tap dismisses the screen; after a loss the player
 * either continues through a rewarded video or gives up. Both ways out load "Tournament" again.
 */
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "progress/shop/shop_data.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/brindak_analytics.h"

namespace game {

/// The end of a run: the crown, or the offer to play the lost round again.
class TournamentWinLossScreen : public Behaviour {
public:
    static void Describe(Schema<TournamentWinLossScreen>& schema) {
        schema.Field("winScreen", &TournamentWinLossScreen::winScreen)
            .Field("lossScreen", &TournamentWinLossScreen::lossScreen)
            .Field("gemsToContinueText", &TournamentWinLossScreen::gemsToContinueText)
            .Field("gemCostToContinue", &TournamentWinLossScreen::gemCostToContinue)
            .AtLeast(0)
            .Operation("ContinueAfterLosing", &TournamentWinLossScreen::ContinueAfterLosing)
            .Operation("GiveUp", &TournamentWinLossScreen::GiveUp);
    }

    /// A watched video stands for the price shown: no gems are spent.
    void ContinueAfterLosing() {
        // The price is copied into the action, which may run long after this call and so does not
        // rely on this component. No failure action is given: a failed video leaves the offer on
        // the screen.
        ADHelper::ShowVideo([cost = gemCostToContinue] {
            BrindakAnalytics::ReportEvent("Continue Tournament", GameEvent::CONTINUE_TOURNAMENT, cost);
            ShopData::Save();
            TournamentData::ContinueTournament();
            LoadingScreen::LoadLevel("Tournament"_scene);
        });
    }

    void GiveUp() {
        BrindakAnalytics::ReportEvent("Give Up Tournament", GameEvent::GIVE_UP_TOURNAMENT);
        Dismiss();
    }

protected:
    void OnEnable() override {
        winScreen->SetActive(TournamentData::HasWonTournament());
        lossScreen->SetActive(!TournamentData::HasWonTournament());
        gemsToContinueText->SetText(std::to_string(gemCostToContinue));
        ADHelper::ShowInter();
    }

    void OnFrame() override {
        const std::vector<Touch>& touches = Input::Touches();
        // The check for an empty list must come first, since front() needs an element.
        const bool isTapped = Input::MouseDown() || (!touches.empty() && touches.front().phase == Touch::Phase::BEGAN);
        // After a loss a tap must not dismiss, or it would throw away the offer before a button is
        // chosen.
        if (isTapped && TournamentData::HasWonTournament()) Dismiss();
    }

private:
    static void Dismiss() {
        // Cleared and saved before the load, so that the next scene finds the flag already false.
        TournamentData::shouldShowWinLoss = false;
        TournamentData::Save();
        LoadingScreen::LoadLevel("Tournament"_scene);
    }

    Ref<Object> winScreen, lossScreen;
    Ref<Text> gemsToContinueText;
    int gemCostToContinue = 100;
};

ENGINE_REGISTER(TournamentWinLossScreen);

}  // namespace game
