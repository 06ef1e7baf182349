#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/store/files.h"
#include "engine/ui/widgets.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "support/engine_test.h"

/// The engine with a camera, the player's files of the outside services, and a record of the links opened.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        platform::LinkOpener::SetLauncher([this](const std::string& url) { openedLinks.push_back(url); });
        engine::Instantiate("MainCamera");
    }
    ~ServicesTest() override { platform::LinkOpener::SetLauncher(nullptr); }

    /// Starts the stand-ins again with this as the player's settings.json.
    void UseSettings(const std::string& json) {
        engine::ReplaceFile(dataFolder / "settings.json", json);
        platform::Platform::Stop();
        platform::Platform::Start();
    }

    /// Writes tuning.json and waits until the game has noticed.
    void Tune(const std::string& json) {
        engine::ReplaceFile(dataFolder / "tuning.json", json);
        RunSeconds(0.6f);
    }

    /// Puts a widget template on a canvas of its own, and lets it start.
    engine::Object& Show(const std::string& templatePath) {
        engine::Object& widget = engine::Instantiate(templatePath, &engine::Instantiate("Ui/Overlay"));
        RunFrames(2);
        return widget;
    }

    static bool Shows(const std::string& text) { return std::ranges::count(engine::Widgets::VisibleTexts(), text) > 0; }

    int CountInLog(const std::string& text) const {
        int count = 0;
        for (std::size_t at = LogText().find(text); at != std::string::npos; at = LogText().find(text, at + 1)) ++count;
        return count;
    }

    std::vector<std::string> openedLinks;
};
