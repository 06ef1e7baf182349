#pragma once

#include "common/prelude.h"

namespace game {

/// Shows the portrait of the chosen avatar.
class ProfileDisplayPicture : public Behaviour {
public:
    struct AvatarProfile {
        static void Describe(Schema<AvatarProfile>& schema);

        std::string name;
        const Sprite* profile = nullptr;
    };

    static void Describe(Schema<ProfileDisplayPicture>& schema);

    std::vector<AvatarProfile> avatars;
    Ref<Image> profile;

    void UpdateProfile();
    /// Each avatar of the catalogue has one portrait.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
};

/// Lets the player look at every avatar and choose among those that crowns have unlocked.
class AvatarSelectMenu : public Behaviour {
public:
    /// One avatar's card. Only `unlocked` must be set.
    struct AvatarSelect {
        static void Describe(Schema<AvatarSelect>& schema);
        void Refresh() const;

        std::string name;
        Ref<Image> locked, unlocked, selected;
        Ref<Object> padlock;
    };

    static void Describe(Schema<AvatarSelectMenu>& schema);

    std::vector<AvatarSelect> avatars;
    Ref<Text> requiredCrownsText, profileTitle, profileDescription;
    Ref<ProfileDisplayPicture> displayPicture;
    /// Its children are whole figures, named after the avatars.
    Ref<Object> largeProfiles;
    /// The avatar on show, which may be a locked one.
    std::string avatarToSelect;
    Ref<Button> okButton;

    /// Shows the avatar, and chooses it if it is unlocked.
    void SelectAvatar(const std::string& avatar);
    void LockInAvatar();
    /// Lays out every avatar's name and description.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    void Refresh();
    void DescribeShownAvatar();
};

}  // namespace game
