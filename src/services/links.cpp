/*
 * Opens links by address or by name, and hides controls whose page is not available. Link names
 * are checked against the default settings, while the address is looked up in the current settings
 * when it is needed. For publisher pages, ADHelper and the host decide what is offered, and
 * ADHelper opens the page.
 */
#include "services/links.h"

#include "engine/content/schema.h"
#include "platform/host.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "services/ads/ad_helper.h"

namespace game {

using platform::Settings;

namespace {

// Passed to the OpenLink operation in Describe, so that a name used as its argument can be checked
// against the default links.
const NeededName::Kind LINK{"link", [](std::string_view name) { return Settings::Defaults().links.contains(name); }};

}  // namespace

ENGINE_REGISTER(OpenUrl);
ENGINE_REGISTER(HideWithoutLink);
ENGINE_REGISTER(PublisherPageButton);

void OpenUrl::Describe(Schema<OpenUrl>& schema) {
    schema.Operation("OpenURL", &OpenUrl::OpenURL).Operation("OpenLink", &OpenUrl::OpenLink, LINK);
}

void OpenUrl::OpenURL(const std::string& url) {
    platform::LinkOpener::Open(url);
}

void OpenUrl::OpenLink(const std::string& name) {
    OpenURL(Settings::Get().Link(name));
}

void HideWithoutLink::Describe(Schema<HideWithoutLink>& schema) {
    schema.Field("link", &HideWithoutLink::link);
}

void HideWithoutLink::Check(Problems& problems) const {
    problems.Require(Settings::Defaults().links.contains(link), "settings.json has no link \"" + link + "\"");
}

void HideWithoutLink::OnStart() {
    // Check only asks that the name exists; a link may be listed with an empty address, and then
    // the control hides here.
    if (Settings::Get().Link(link).empty()) GetObject().SetActive(false);
}

void PublisherPageButton::Describe(Schema<PublisherPageButton>& schema) {
    schema.Field("page", &PublisherPageButton::page)
        .Operation("ShowPrivacyPolicy", &PublisherPageButton::ShowPrivacyPolicy)
        .Operation("ShowMoreGame", &PublisherPageButton::ShowMoreGame)
        .Operation("ShowFeedback", &PublisherPageButton::ShowFeedback);
}

void PublisherPageButton::OnStart() {
    if (!IsOffered()) GetObject().SetActive(false);
}

bool PublisherPageButton::IsOffered() const {
    switch (page) {
        case Page::AGE_NOTICE: return platform::Host::hasPublisher;
        case Page::PRIVACY_POLICY: return ADHelper::IsShowPrivacyPolicy();
        case Page::MORE_GAMES: return ADHelper::IsShowMoreGame();
        case Page::FEEDBACK: return ADHelper::IsShowFeedback();
    }
    // Reached only if `page` holds a value outside the enumerators; the control is then hidden.
    return false;
}

void PublisherPageButton::ShowPrivacyPolicy() {
    ADHelper::ShowPrivacyPolicy();
}

void PublisherPageButton::ShowMoreGame() {
    ADHelper::ShowMoreGame();
}

void PublisherPageButton::ShowFeedback() {
    ADHelper::ShowFeedback();
}

}  // namespace game
