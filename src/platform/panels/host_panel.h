#pragma once

#include "engine/scene/component.h"

namespace platform {

/// A modal panel that a stand-in puts over the game. The back key closes it, and so does a change of scene.
class HostPanel : public engine::Behaviour {
public:
    static void Describe(engine::Schema<HostPanel>& schema);

    /// Opens the template in place of any other such panel.
    static engine::Object& Open(std::string_view templatePath);

    void Close();
    /// Ends the program in good order.
    void Quit();

protected:
    void OnFrame() override;

private:
    static inline engine::Ref<engine::Object> open;
    static inline std::int64_t frameOpened = 0;
};

}  // namespace platform
