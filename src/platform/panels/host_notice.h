#pragma once

#include <deque>

#include "engine/content/needed_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace platform {

/// A line that fades in and out over the game, on unscaled time, and takes no input.
class HostNotice : public engine::Behaviour {
public:
    static void Describe(engine::Schema<HostNotice>& schema);

    /// Lines take turns. A flood, such as that of a first sign-in, is cut short.
    static void Show(std::string line);
    /// Lays out each line that the code names, which must leave the line of notice within the screen.
    void Check(engine::Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    static inline engine::Ref<HostNotice> showing;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> group;
    float seconds = 3, fadeSeconds = 0.25f;

    std::deque<std::string> lines;
    float age = 0;
};

/// A term that the code shows as a line of notice: `HostNotice::Show(Translations::Get("games_signed_in"_notice))`.
extern const engine::NeededName::Kind NOTICE;

ENGINE_NAME_LITERAL(notice, NOTICE)

}  // namespace platform
