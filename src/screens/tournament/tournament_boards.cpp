// The small boards of the tournament's home, each of which shows a piece of the record.

#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "progress/campaign_data.h"
#include "progress/catalogue.h"
#include "progress/tournament/tournament_data.h"

namespace game {

/// Counts down to the next tournament.
class TournamentWaitTimer : public Behaviour {
public:
    static void Describe(Schema<TournamentWaitTimer>& schema) {
        schema.Field("hoursText", &TournamentWaitTimer::hoursText)
            .Field("minutesText", &TournamentWaitTimer::minutesText)
            .Field("gemsToSkipText", &TournamentWaitTimer::gemsToSkipText)
            .Field("waitBoard", &TournamentWaitTimer::waitBoard)
            .Field("readyToStartBoard", &TournamentWaitTimer::readyToStartBoard)
            .Field("barTransform", &TournamentWaitTimer::barTransform);
    }

protected:
    void OnFrame() override {
        const int seconds = TournamentData::SecondsToWait();
        readyToStartBoard->SetActive(seconds == 0);
        waitBoard->SetActive(seconds > 0);
        if (seconds == 0) return;
        const int minutes = seconds / 60;
        hoursText->SetText(std::to_string(minutes / 60));
        minutesText->SetText(std::to_string(minutes % 60));
        barTransform->SetLocalScale({static_cast<float>(seconds) / TournamentData::SECONDS_TO_WAIT, 1});
        gemsToSkipText->SetText(std::to_string(TournamentData::GemCostToSkip()));
    }

private:
    Ref<Text> hoursText, minutesText, gemsToSkipText;
    Ref<Object> waitBoard, readyToStartBoard, barTransform;
};

/// Names the round and the difficulty of the tournament under way.
class ResumeBoard : public Behaviour {
public:
    static void Describe(Schema<ResumeBoard>& schema) {
        schema.Field("difficulty", &ResumeBoard::difficulty).Field("round", &ResumeBoard::round);
    }

    /// Lays out every round's name and every difficulty's.
    void Check(Problems& problems) const override {
        if (!difficulty || !round) return;
        for (const char* term : TournamentData::RoundTerms()) round->CheckTerm(problems, term);
        for (int shown = CampaignData::NORMAL; shown <= CampaignData::INSANE; ++shown) {
            difficulty->CheckTerm(problems, CampaignData::DifficultyTerm(shown));
        }
    }

protected:
    void OnEnable() override {
        round->SetText(TournamentData::GetTournamentRound());
        difficulty->SetText(CampaignData::DifficultyToString(TournamentData::difficulty));
    }

private:
    Ref<Text> difficulty, round;
};

/// Sums up a won tournament.
class TournamentWinInfo : public Behaviour {
public:
    static void Describe(Schema<TournamentWinInfo>& schema) {
        schema.Field("difficulty", &TournamentWinInfo::difficulty)
            .Field("avatar", &TournamentWinInfo::avatar)
            .Field("crownsTotal", &TournamentWinInfo::crownsTotal);
    }

    /// Lays out every difficulty's name and every avatar's.
    void Check(Problems& problems) const override {
        if (!difficulty || !avatar) return;
        for (int shown = CampaignData::NORMAL; shown <= CampaignData::INSANE; ++shown) {
            difficulty->CheckTerm(problems, CampaignData::DifficultyTerm(shown));
        }
        for (const TournamentData::AvatarData& shown :
             LoadCatalogue<TournamentData>("TournamentData"_template).avatars) {
            avatar->CheckTerm(problems, shown.name);
        }
    }

protected:
    void OnEnable() override {
        difficulty->SetText(CampaignData::DifficultyToString(TournamentData::difficulty));
        avatar->SetTerm(TournamentData::avatar);
        crownsTotal->SetText(std::to_string(TournamentData::TotalCrowns()));
    }

private:
    Ref<Text> difficulty, avatar, crownsTotal;
};

/// Shows the crown jewels of the tournament's difficulty.
class TournamentGemSelector : public Behaviour {
public:
    static void Describe(Schema<TournamentGemSelector>& schema) {
        schema.Field("normalGem", &TournamentGemSelector::normalGem)
            .Field("hardGem", &TournamentGemSelector::hardGem)
            .Field("insaneGem", &TournamentGemSelector::insaneGem);
    }

protected:
    void OnEnable() override {
        normalGem->SetActive(TournamentData::difficulty == CampaignData::NORMAL);
        hardGem->SetActive(TournamentData::difficulty == CampaignData::HARD);
        insaneGem->SetActive(TournamentData::difficulty == CampaignData::INSANE);
    }

private:
    Ref<Object> normalGem, hardGem, insaneGem;
};

ENGINE_REGISTER(TournamentWaitTimer);
ENGINE_REGISTER(ResumeBoard);
ENGINE_REGISTER(TournamentWinInfo);
ENGINE_REGISTER(TournamentGemSelector);

}  // namespace game
