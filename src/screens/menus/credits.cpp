/*
 * Runs the credits screen: Escape and the back button both lead to the guide, and the privacy
 * button opens a page under the configured site address.
 */
#include "screens/menus/credits.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "screens/loading_screen.h"

namespace game {

namespace {

constexpr const char* PRIVACY_POLICY_PATH = "/privacy/brindakgame.html";

}  // namespace

ENGINE_REGISTER(Credits);

void Credits::Describe(Schema<Credits>& schema) {
    schema.Operation("BackButton", &Credits::BackButton)
        .Operation("PrivacyPolicyButton", &Credits::PrivacyPolicyButton);
}

void Credits::OnFrame() {
    if (Input::KeyDown(Key::ESCAPE)) BackButton();
}

void Credits::BackButton() {
    LoadingScreen::LoadLevel("GameGuide"_scene);
}

void Credits::PrivacyPolicyButton() {
    std::string site = platform::Settings::Get().Link("site");
    // The path starts with a slash of its own, so one at the end of the site is dropped to avoid a
    // double one.
    if (site.ends_with('/')) site.pop_back();
    platform::LinkOpener::Open(site + PRIVACY_POLICY_PATH);
}

}  // namespace game
