#pragma once

#include "common/prelude.h"

namespace game {

/// Lets a control open an address.
class OpenUrl : public Component {
public:
    static void Describe(Schema<OpenUrl>& schema);

    void OpenURL(const std::string& url);
    /// Takes the name of a link in the settings.
    void OpenLink(const std::string& name);
};

/// Hides its object when the settings do not give the link that it leads to.
class HideWithoutLink : public Behaviour {
public:
    static void Describe(Schema<HideWithoutLink>& schema);
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    std::string link;
};

/// A control for one of the publisher's pages, hidden when the publisher does not offer that page.
class PublisherPageButton : public Behaviour {
public:
    ENGINE_MEMBER_ENUM(Page, AGE_NOTICE, PRIVACY_POLICY, MORE_GAMES, FEEDBACK);

    static void Describe(Schema<PublisherPageButton>& schema);

    void ShowPrivacyPolicy();
    void ShowMoreGame();
    void ShowFeedback();

protected:
    void OnStart() override;

private:
    bool IsOffered() const;

    Page page = Page::PRIVACY_POLICY;
};

}  // namespace game
