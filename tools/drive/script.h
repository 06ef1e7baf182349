#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/session.h"
#include "drive/bot.h"
#include "drive/player.h"
#include "engine/core/random.h"

namespace engine {
class Window;
}

namespace drive {

/// Runs the lines of a play script on a session of its own, from the start-up scene on.
class Script {
public:
    explicit Script(const app::Options& options);
    ~Script();

    /// Throws when the line fails, or when the game logs an error during it.
    void RunLine(const std::string& line);
    /// Runs each line of a file, or of standard input for "-". What it throws names the file and the line.
    void RunFile(const std::filesystem::path& path);

private:
    void Wait(std::istream& words);
    void Expect(std::istream& words);
    void Until(std::istream& words);
    void Click(std::istream& words);
    void Tap(std::istream& words);
    void Drag(std::istream& words);
    void Finger(std::istream& words);
    void PressKey(std::istream& words);
    void TypeText(std::istream& words);
    void OpenScene(std::istream& words);
    void GoToScene(std::istream& words);
    void GoToLevel(std::istream& words);
    void SetBot(std::istream& words);
    void Select(std::istream& words);
    void Monkey(std::istream& words);
    void Shot(std::istream& words);
    void PrintPlace(std::istream& words);
    void PrintState(std::istream& words);
    void Include(std::istream& words);
    void Retry(std::istream& words);
    void StoreValue(std::istream& words);
    void Seed(std::istream& words);

    void WaitForMainMenu();
    void LoadThroughCover(const std::string& scene);

    /// Made for the first picture.
    std::unique_ptr<engine::Window> window;
    app::Session session;
    Player player;
    Bot bot;
    engine::RandomGenerator monkeyRandom;
    /// That of the file being run, from which the names of other files start.
    std::filesystem::path folder;
    bool hasSeenMainMenu = false;
    std::string firstError;
};

}  // namespace drive
