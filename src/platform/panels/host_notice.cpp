/*
 * Shows short lines of text over the game, one at a time. Show creates the single notice object
 * when there is none and adds to its queue; OnFrame then fades the front line in and out, drops it
 * when its time is up, and destroys the object once the queue is empty. Check measures the lines
 * beforehand in each language, without showing them.
 */
#include "platform/panels/host_notice.h"

#include <fmt/core.h>

#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"
#include "engine/text/translations.h"
#include "engine/ui/checked_layout.h"
#include "engine/ui/layout_group.h"

namespace platform {

using namespace engine;

// Counts the line on screen as well, because that one stays at the front of the queue until its
// time is up. With five queued, a further line is dropped.
constexpr std::size_t MOST_LINES_WAITING = 5;

ENGINE_REGISTER(HostNotice);

const NeededName::Kind NOTICE{"term", &Translations::Has};

void HostNotice::Describe(Schema<HostNotice>& schema) {
    schema.Field("text", &HostNotice::text)
        .Field("group", &HostNotice::group)
        .Field("seconds", &HostNotice::seconds)
        .AtLeast(0)
        .Field("fadeSeconds", &HostNotice::fadeSeconds)
        .AtLeast(0);
}

void HostNotice::Show(std::string line) {
    if (!showing) {
        Object& object = Instantiate("Host/Notice"_template);
        // The queue lives in the component, so a change of scene would otherwise lose the lines
        // that still wait.
        object.KeepAcrossScenes();
        showing = object.GetComponent<HostNotice>();
    }
    if (showing->lines.size() < MOST_LINES_WAITING) showing->lines.push_back(std::move(line));
}

// The line grows with its words from its corner, and must stay on the narrowest screen.
void HostNotice::Check(Problems& problems) const {
    if (!text || !text->GetObject().Parent()) return;
    const Object& line = *text->GetObject().Parent();
    const auto* row = line.GetComponent<RowLayout>();
    if (!row || !line.rect) return;
    // The offset may point left or right of the corner, so its absolute value is what it takes
    // from the width.
    const float room = CheckedLayout::SCREEN.x - std::abs(line.rect->anchoredPosition.x);
    for (const std::string& term : NeededName::Filed(NOTICE)) {
        for (const std::string_view code : Translations::LanguageCodes()) {
            float width = row->paddingMin.x + row->paddingMax.x;
            for (const Object* item : line.Children()) {
                if (!item->rect || item->GetComponent<LayoutIgnore>()) continue;
                // Spacing goes before each counted item but the first child. With paddings of 8
                // and 8, an icon of 24, spacing of 6 and words of 100, the width is 8 + 8 + 24 + 6
                // + 100 = 146.
                if (item != line.Children().front()) width += row->spacing.x;
                width += item == &text->GetObject() ? text->LayOut(Translations::GetIn(code, term)).Extent().x
                                                    : CheckedLayout::SizeOf(*item).x;
            }
            // An excess of up to half a unit passes.
            if (width > room + 0.5f) {
                problems.Add(Problem{
                    .kind = ProblemKind::NOT_FITTING,
                    .detail = fmt::format("the {} text of \"{}\" makes ", Translations::LanguageName(code), term),
                    .named = {{line.Path(), fmt::format(" {:.0f} wide, wider than the {:.0f} that the screen leaves it",
                                                        width, room)}}});
            }
        }
    }
}

void HostNotice::OnFrame() {
    age += Time::UnscaledDelta();
    if (age >= seconds) {
        lines.pop_front();
        // From zero the alpha starts at 0, so the words change while the line is invisible.
        age = 0;
    }
    if (lines.empty()) return GetObject().DestroyNow();
    text->SetText(lines.front());
    // The nearer end of the line's time sets the alpha. With 3 seconds and a fade of 0.25, ages
    // 0.1 and 2.9 both give 0.1 / 0.25 = 0.4, and age 1.5 gives 6, cut to 1.
    group->alpha = std::min(1.f, std::min(age, seconds - age) / fadeSeconds);
}

}  // namespace platform
