#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/prelude.h"
#include "drive/temporary_folder.h"
#include "engine/input/input.h"

namespace app {
class Session;
}

/// The real engine, platform and content, undrawn and silent, on an empty scene and a new data folder.
/// An error in the log fails the test unless `TakeErrors` has collected it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Builds one object, written as in a template, into the scene.
    static engine::Object& Build(const std::string& json, engine::Object* parent = nullptr);
    void RunFrames(int count = 1);
    /// Unscaled seconds, at 60 frames each.
    void RunSeconds(float seconds);
    /// Runs until the condition holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Switches at once, and runs the scene's first frame.
    void OpenScene(const std::string& name);
    /// Presses and releases the control with this operation or object name; false when no click reaches one.
    bool Click(const std::string& name, const std::string& argument = {});
    void PressKey(engine::Key key);

    /// Everything logged so far, one line each.
    const std::string& LogText() const { return logText; }
    std::vector<std::string> TakeErrors();

    drive::TemporaryFolder scratch;
    std::filesystem::path dataFolder;
    std::unique_ptr<app::Session> session;

private:
    std::string logText;
    std::vector<std::string> errors;
};
