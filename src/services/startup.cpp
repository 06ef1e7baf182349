/*
 * Runs the first scene and a few publisher-dependent objects. Init shows the advice, starts
 * preloading the main menu and sets two timers going: one opens the menu after 1 second, the other
 * begins fading the advice after 2. The publisher is asked only when the host has one.
 */
#include "services/startup.h"

#include "common/text_forms.h"
#include "engine/content/preload.h"
#include "engine/content/schema.h"
#include "engine/ui/canvas.h"
#include "platform/host.h"
#include "services/ads/ad_helper.h"
#include "services/ads/advertisement_manager.h"

namespace game {
namespace {

constexpr float SECONDS_BEFORE_MENU = 1;
constexpr float SECONDS_BEFORE_FADE = 2;
constexpr float FADE_SECONDS = 1;
constexpr float PRELOADER_LIFE = 2;
constexpr int DEFAULT_LOGO = 2;

}  // namespace

ENGINE_REGISTER(Init);
ENGINE_REGISTER(Preloader);
ENGINE_REGISTER(LogoSelect);
ENGINE_REGISTER(showRightAgeWarn);

void Init::Describe(Schema<Init>& schema) {
    schema.Field("UIHelth", &Init::UIHelth);
}

void Init::Check(Problems& problems) const {
    // Init uses Background() without a null test, so content has to pass this check.
    problems.Require(Background(), "UIHelth needs a child \"Bg\" with a CanvasGroup");
}

CanvasGroup* Init::Background() const {
    const Object* background = UIHelth ? UIHelth->Find("Bg") : nullptr;
    return background ? background->GetComponent<CanvasGroup>() : nullptr;
}

void Init::OnStart() {
    ADHelper::IsShowMode();
    AdvertisementManager::Init();
    UIHelth->SetActive(true);
    Background()->alpha = 1;
    Preload::Begin("MainMenu"_scene);
    CallAfter("LoadMainMenu", SECONDS_BEFORE_MENU, [] { Scene::Load("MainMenu"_scene); });
    StartRoutine(FadeAdvice());
}

Routine Init::FadeAdvice() {
    co_await WaitSeconds(SECONDS_BEFORE_FADE);
    for (const float start = Time::Now(); Time::Now() - start < FADE_SECONDS;) {
        // Alpha falls in a straight line: 0.25 seconds into the fade it is 1 - 0.25 / 1 = 0.75.
        Background()->alpha = 1 - (Time::Now() - start) / FADE_SECONDS;
        co_await NextFrame();
    }
    // The loop can end on a frame whose alpha was still above 0, so the last value is set
    // outright.
    Background()->alpha = 0;
    UIHelth->SetActive(false);
}

void Preloader::Describe(Schema<Preloader>& schema) {
    schema.Field("stuffToSetInactive", &Preloader::stuffToSetInactive);
}

void Preloader::OnStart() {
    for (Object* object : stuffToSetInactive) {
        if (object) object->SetActive(false);
    }
    CallAfter("Remove", PRELOADER_LIFE, [this] { GetObject().Destroy(); });
}

void LogoSelect::Describe(Schema<LogoSelect>& schema) {
    schema.Field("logo", &LogoSelect::logo);
}

void LogoSelect::OnCreate() {
    currActivity = ActivityHandle::Current();
}

void LogoSelect::OnStart() {
    const std::string answer = platform::Host::hasPublisher ? currActivity.Ask<std::string>("LogoIndex", "") : "";
    // An answer that is not an integer gives index 2, the third logo. Indices start at 0, so "0"
    // shows the first, and one outside the list leaves all of them hidden.
    const int chosen = ParseInteger(answer).value_or(DEFAULT_LOGO);
    for (int i = 0; i < std::ssize(logo); ++i) logo[i]->SetActive(i == chosen);
}

void showRightAgeWarn::Describe(Schema<showRightAgeWarn>& schema) {
    schema.Operation("OnshowRightAgeWarn", &showRightAgeWarn::OnshowRightAgeWarn);
}

void showRightAgeWarn::OnCreate() {
    currActivity = ActivityHandle::Current();
}

void showRightAgeWarn::OnshowRightAgeWarn() {
    if (platform::Host::hasPublisher) currActivity.Call("showRightAgeWarn");
}

}  // namespace game
