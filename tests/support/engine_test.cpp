/*
 * Runs the real engine for a test: it starts a session, gathers the log and passes frames, clicks
 * and keys on to a `drive::Player`. Errors gathered and not taken by the end fail the test.
 */
#include "support/engine_test.h"

#include "app/session.h"
#include "drive/player.h"
#include "engine/content/builder.h"
#include "engine/scene/world.h"

using namespace engine;

EngineTest::EngineTest() : dataFolder(scratch.Path()) {
    // Listening begins before the session exists, so errors of its start count too.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        logText.append(line).append("\n");
        if (level == Log::Level::ERROR) errors.emplace_back(line);
    });
    session = std::make_unique<app::Session>(app::Options{.dataDir = dataFolder, .seed = 1}, Engine::Sound::SILENT);
}

EngineTest::~EngineTest() {
    // The session ends while the listener is still set, so errors on the way down are caught, and
    // while `errors` and `logText`, which the listener writes to, still exist.
    session.reset();
    Log::SetListener(nullptr);
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " errors were logged, first: " << errors.front();
}

Object& EngineTest::Build(const std::string& json, Object* parent) {
    return World::Adopt(Builder::BuildFromText(json), parent);
}

void EngineTest::RunFrames(int count) {
    drive::Player(*session).RunFrames(count);
}

void EngineTest::RunSeconds(float seconds) {
    drive::Player(*session).RunSeconds(seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    return drive::Player(*session).RunUntil(condition, seconds);
}

void EngineTest::OpenScene(const std::string& name) {
    Scene::Load(name);
    RunFrames();
}

bool EngineTest::Click(const std::string& name, const std::string& argument) {
    return drive::Player(*session).Click(name, argument);
}

void EngineTest::PressKey(Key key) {
    drive::Player(*session).PressKey(key);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}
