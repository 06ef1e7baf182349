/*
 * Runs a countdown with a tip in place of a video and reports whether it was watched to the end.
 * Show fills a single instance from the template and the settings, OnFrame counts down, and both
 * outcomes pass through End, which destroys the object and hands the result to the caller's
 * function.
 */
#include "platform/panels/interlude.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

ENGINE_REGISTER(Interlude);

void Interlude::Tip::Describe(Schema<Tip>& schema) {
    schema.Term("text", &Tip::text).Field("picture", &Tip::picture);
}

void Interlude::Describe(Schema<Interlude>& schema) {
    schema.Field("tips", &Interlude::tips)
        .Field("tipText", &Interlude::tipText)
        .Field("tipPicture", &Interlude::tipPicture)
        .Field("secondsText", &Interlude::secondsText)
        .Field("dial", &Interlude::dial)
        .Field("rewardNote", &Interlude::rewardNote)
        .Operation("Cancel", &Interlude::Cancel);
}

void Interlude::Check(Problems& problems) const {
    // Show takes a remainder by the number of tips, so an empty list would divide by zero.
    problems.Require(!tips.empty(), "the interlude needs tips");
    if (!tipText) return;
    for (const Tip& tip : tips) tipText->CheckTerm(problems, tip.text);
}

bool Interlude::Show(bool isRewarded, std::function<void(bool wasWatched)> ended) {
    // The refused caller's `ended` is never called, so it must look at the result.
    if (running) return false;
    Object& object = Instantiate("Host/Interlude"_template);
    object.KeepAcrossScenes();
    running = object.GetComponent<Interlude>();

    // The tips come in turn, and the clock picks the first so that each run does not begin with the same one.
    const auto first = static_cast<std::size_t>(WallClock::UtcSeconds());
    // After tip 2 of 3 comes (2 + 1) % 3 = 0. The remainder also brings the clock's large number
    // into range on the first run.
    lastTip = (lastTip ? *lastTip + 1 : first) % running->tips.size();
    running->tipText->SetTerm(running->tips[*lastTip].text);
    running->tipPicture->sprite = running->tips[*lastTip].picture;
    running->rewardNote->SetActive(isRewarded);
    running->onEnded = std::move(ended);
    running->secondsLeft = Settings::Get().publisher.videoSeconds;
    running->ShowCountdown();
    return true;
}

void Interlude::Cancel() {
    End(false);
}

void Interlude::OnFrame() {
    if (std::ranges::count(Input::Raw().pressed, Key::ESCAPE) > 0) return Cancel();
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft <= 0) return End(true);
    ShowCountdown();
}

void Interlude::ShowCountdown() {
    // Rounding up shows 10 for 9.2 seconds and keeps 1 on screen until the time is over, so 0 is
    // not shown during a normal countdown.
    secondsText->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // The test also avoids 0 / 0 when the settings give a video of zero seconds.
    dial->fillAmount = secondsLeft > 0 ? secondsLeft / Settings::Get().publisher.videoSeconds : 0;
}

void Interlude::End(bool wasWatched) {
    GetObject().Destroy();
    // The function is taken out before it is called, so a second End finds none and the caller
    // hears once. The member is read after Destroy, which therefore has to leave this component
    // alive until the end of the frame's call.
    if (onEnded) std::exchange(onEnded, nullptr)(wasWatched);
}

}  // namespace platform
