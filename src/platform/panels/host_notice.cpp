#include "platform/panels/host_notice.h"

#include "engine/content/schema.h"
#include "engine/content/templates.h"
#include "engine/core/time.h"

namespace platform {

using namespace engine;

constexpr std::size_t MOST_LINES_WAITING = 5;

ENGINE_REGISTER(HostNotice);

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
        object.KeepAcrossScenes();
        showing = object.GetComponent<HostNotice>();
    }
    if (showing->lines.size() < MOST_LINES_WAITING) showing->lines.push_back(std::move(line));
}

void HostNotice::OnFrame() {
    age += Time::UnscaledDelta();
    if (age >= seconds) {
        lines.pop_front();
        age = 0;
    }
    if (lines.empty()) return GetObject().DestroyNow();
    text->SetText(lines.front());
    group->alpha = std::min(1.f, std::min(age, seconds - age) / fadeSeconds);
}

}  // namespace platform
