/*
 * Lets the player look at avatars and wear the unlocked ones, and shows the worn one as a
 * portrait. The menu keeps two things apart: avatarToSelect is the avatar being looked at, while
 * TournamentData::avatar is the one worn. A tap always changes the first, but the second only if
 * the avatar is unlocked; Refresh then redraws cards, figures, texts and portrait from both.
 */
#include "screens/tournament/avatar_select_menu.h"

#include <fmt/ranges.h>

#include "common/text_forms.h"
#include "engine/content/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/catalogue.h"
#include "progress/tournament/tournament_data.h"

namespace game {
namespace {

// A name counts as an avatar if TournamentData has data for it. The portrait list and the
// SelectAvatar operation both use this rule.
const NeededName::Kind AVATAR{"avatar",
                              [](std::string_view name) { return TournamentData::GetAvatarData(name) != nullptr; }};

}  // namespace

ENGINE_REGISTER(ProfileDisplayPicture);
ENGINE_REGISTER(AvatarSelectMenu);

void ProfileDisplayPicture::AvatarProfile::Describe(Schema<AvatarProfile>& schema) {
    schema.Named("name", &AvatarProfile::name, AVATAR).Field("profile", &AvatarProfile::profile);
}

void ProfileDisplayPicture::Describe(Schema<ProfileDisplayPicture>& schema) {
    schema.Field("avatars", &ProfileDisplayPicture::avatars)
        .Field("profile", &ProfileDisplayPicture::profile)
        .Operation("UpdateProfile", &ProfileDisplayPicture::UpdateProfile);
}

void ProfileDisplayPicture::Check(Problems& problems) const {
    // A misspelt name is named where it stands.
    const auto isKnown = [](const AvatarProfile& entry) { return AVATAR.exists(entry.name); };
    if (!std::ranges::all_of(avatars, isKnown)) return;
    std::vector<std::pair<std::string, std::vector<std::string>>> portraitsOf;
    for (std::string_view name : TournamentData::AvatarNames()) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // contents, so it is used within this pass alone.
        std::vector<std::string>& portraits = portraitsOf.emplace_back(name, std::vector<std::string>()).second;
        for (std::size_t i = 0; i < avatars.size(); ++i) {
            // An avatar named by entries 0 and 3 collects "avatars[0]" and "avatars[3]"; one that
            // no entry names keeps an empty list. Either way it does not have exactly one
            // portrait.
            if (avatars[i].name == name) portraits.push_back(fmt::format("avatars[{}]", i));
        }
    }
    if (const std::string wrong = Problems::SayEachOnce(portraitsOf); !wrong.empty())
        problems.Add(Problem{.field = "avatars", .detail = "each avatar has one portrait: " + wrong});
}

void ProfileDisplayPicture::OnEnable() {
    TournamentData::Load();
    UpdateProfile();
}

void ProfileDisplayPicture::UpdateProfile() {
    const auto chosen = std::ranges::find(avatars, TournamentData::avatar, &AvatarProfile::name);
    // The portrait stays as it was when no entry bears the worn avatar's name.
    if (chosen != avatars.end()) profile->sprite = chosen->profile;
}

void AvatarSelectMenu::AvatarSelect::Describe(Schema<AvatarSelect>& schema) {
    schema.Field("name", &AvatarSelect::name)
        .Field("locked", &AvatarSelect::locked)
        .Field("unlocked", &AvatarSelect::unlocked)
        .Field("selected", &AvatarSelect::selected)
        .Field("padlock", &AvatarSelect::padlock);
}

// Only the unlocked picture is required; the other three parts may be left unset. The selected
// mark follows the worn avatar, so it does not move when a locked one is tapped.
void AvatarSelectMenu::AvatarSelect::Refresh() const {
    const bool isUnlocked = TournamentData::IsAvatarUnlocked(name);
    unlocked->SetEnabled(isUnlocked);
    if (selected) selected->SetEnabled(name == TournamentData::avatar);
    if (locked) locked->SetEnabled(!isUnlocked);
    if (padlock) padlock->SetActive(!isUnlocked);
}

void AvatarSelectMenu::Describe(Schema<AvatarSelectMenu>& schema) {
    schema.Field("avatars", &AvatarSelectMenu::avatars)
        .Field("requiredCrownsText", &AvatarSelectMenu::requiredCrownsText)
        .Field("profileTitle", &AvatarSelectMenu::profileTitle)
        .Field("profileDescription", &AvatarSelectMenu::profileDescription)
        .Field("displayPicture", &AvatarSelectMenu::displayPicture)
        .Field("largeProfiles", &AvatarSelectMenu::largeProfiles)
        .Field("okButton", &AvatarSelectMenu::okButton)
        .Operation("SelectAvatar", &AvatarSelectMenu::SelectAvatar, AVATAR)
        .Operation("LockInAvatar", &AvatarSelectMenu::LockInAvatar);
}

void AvatarSelectMenu::OnEnable() {
    TournamentData::Load();
    // Each opening starts from the worn avatar, dropping a locked one that was being looked at
    // when the menu closed.
    avatarToSelect = TournamentData::avatar;
    Refresh();
}

void AvatarSelectMenu::SelectAvatar(const std::string& avatar) {
    avatarToSelect = avatar;
    LockInAvatar();
}

void AvatarSelectMenu::LockInAvatar() {
    // A locked avatar is not worn but stays in avatarToSelect, so Refresh still shows its figure,
    // its description and the crowns it needs.
    if (TournamentData::IsAvatarUnlocked(avatarToSelect)) TournamentData::SetAvatar(avatarToSelect);
    Refresh();
}

void AvatarSelectMenu::Refresh() {
    for (const AvatarSelect& card : avatars) card.Refresh();
    for (Object* figure : largeProfiles->Children()) {
        // Both names are put in lower case, so a figure matches even if its name differs from the
        // avatar's in capitals.
        figure->SetActive(LowerCase(figure->name) == LowerCase(avatarToSelect));
    }
    DescribeShownAvatar();
    okButton->interactable = TournamentData::IsAvatarUnlocked(avatarToSelect);
    // The portrait reads the worn avatar, so this has to follow SetAvatar; LockInAvatar keeps that
    // order.
    displayPicture->UpdateProfile();
}

void AvatarSelectMenu::Check(Problems& problems) const {
    if (!profileTitle || !profileDescription) return;
    // The avatars come straight from the catalogue's template, so the check covers every avatar in
    // it and not just the one on show.
    for (const TournamentData::AvatarData& avatar : LoadCatalogue<TournamentData>("TournamentData"_template).avatars) {
        profileTitle->CheckTerm(problems, avatar.name);
        profileDescription->CheckTerm(problems, avatar.description);
    }
}

void AvatarSelectMenu::DescribeShownAvatar() {
    const TournamentData::AvatarData* shown = TournamentData::GetAvatarData(avatarToSelect);
    // For a name without data the earlier title, description and crown count stay in place.
    if (!shown) return;
    profileTitle->SetTerm(shown->name);
    profileDescription->SetTerm(shown->description);
    const int crowns = TournamentData::TotalCrowns();
    requiredCrownsText->SetText(fmt::format("{}/{}", crowns, shown->crownsRequired));
    // With 7 crowns of 10 the text reads "7/10" and shows; from 10 crowns on it is hidden.
    requiredCrownsText->GetObject().SetActive(crowns < shown->crownsRequired);
}

}  // namespace game
