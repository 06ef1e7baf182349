/*
 * Carries out a play script, one command a line: RunLine looks the first word up in a table and
 * hands the rest of the line to that command's method, which reads its own words from the stream.
 * Game time passes in the player's frames, and the onFrame listener set in the constructor runs
 * the bot and turns a logged error into an exception. Commands report failure by throwing, and
 * RunFile adds the file and line. Files may run other files through Include and Retry, with names
 * that start from the folder of the file being run.
 */
#include "drive/script.h"

#include <SDL_keyboard.h>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "battle/personality.h"
#include "drive/condition.h"
#include "drive/monkey.h"
#include "drive/state.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/store/store.h"
#include "match/game.h"
#include "progress/tournament/tournament_data.h"
#include "screens/loading_screen.h"

namespace drive {
namespace {

using namespace game;

constexpr float DEFAULT_PATIENCE = 60;
constexpr float LOADING_PATIENCE = 15;

template <class T>
T Next(std::istream& words) {
    T word{};
    if (!(words >> word)) throw std::runtime_error("a word is missing or wrong");
    return word;
}

// The fallback stands in only for a word that is not there; one that is there but cannot be read
// still throws.
template <class T>
T NextOr(std::istream& words, T fallback) {
    return (words >> std::ws).eof() ? fallback : Next<T>(words);
}

/// A word, or several in double quotes.
std::string NextName(std::istream& words) {
    // Stays empty when no word is left, which is how the commands tell that an optional name was
    // not given.
    std::string name;
    words >> std::quoted(name);
    return name;
}

Vec2 NextPoint(std::istream& words) {
    // Braces fix the order of the two reads, x before y; as arguments of a plain call they could
    // run in either order.
    return Vec2{Next<float>(words), Next<float>(words)};
}

// Bytes that are not UTF-8 are replaced, since a strict dump would throw and hide the message
// being built.
std::string Show(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Script::Script(const app::Options& options)
    : session(options, Engine::Sound::SILENT), player(session), monkeyRandom(options.seed.value_or(0) + 1) {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::ERROR && firstError.empty()) firstError = line;
    });
    player.onFrame.Add(nullptr, [this] {
        // Stays true once seen, so a command may leave the main menu and a later WaitForMainMenu
        // still passes.
        hasSeenMainMenu |= Scene::Name() == "MainMenu";
        bot.Update();
        if (!firstError.empty()) throw std::runtime_error("the game logged an error: " + firstError);
    });
    Scene::Load(app::Session::FIRST_SCENE);
}

Script::~Script() {
    // The listener holds `this`, and firstError is destroyed before the session, so an error
    // logged while the session closes must not reach it.
    Log::SetListener(nullptr);
}

void Script::RunLine(const std::string& line) {
    static const std::map<std::string, void (Script::*)(std::istream&)> COMMANDS = {
        {"wait", &Script::Wait},        {"expect", &Script::Expect},   {"until", &Script::Until},
        {"click", &Script::Click},      {"tap", &Script::Tap},         {"drag", &Script::Drag},
        {"finger", &Script::Finger},    {"key", &Script::PressKey},    {"type", &Script::TypeText},
        {"open", &Script::OpenScene},   {"scene", &Script::GoToScene}, {"monkey", &Script::Monkey},
        {"level", &Script::GoToLevel},  {"bot", &Script::SetBot},      {"select", &Script::Select},
        {"where", &Script::PrintPlace}, {"shot", &Script::Shot},       {"state", &Script::PrintState},
        {"include", &Script::Include},  {"retry", &Script::Retry},     {"store", &Script::StoreValue},
        {"seed", &Script::Seed},
    };
    std::istringstream words(line);
    // An empty line reads as "#" and so is skipped like a comment.
    const auto name = NextOr<std::string>(words, "#");
    if (name.starts_with('#')) return;
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw std::runtime_error("there is no such command");
    (this->*command->second)(words);
}

void Script::RunFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (path != "-" && !file) throw std::runtime_error(path.string() + " cannot be read");
    std::istream& lines = path == "-" ? std::cin : file;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Set anew for each line, because an include or retry on the line before leaves `folder`
        // at the other file's.
        folder = path.parent_path();
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}\n  {}", path.string(), number, line, error.what()));
        }
    }
}

void Script::Include(std::istream& words) {
    RunFile(folder / NextName(words));
}

void Script::Retry(std::istream& words) {
    int triesLeft = Next<int>(words);
    // Joined once, before the loop: RunFile changes `folder`, so a relative name joined again
    // could start from another place.
    const std::filesystem::path path = folder / NextName(words);
    const Condition condition(words);
    // With 2 tries the file runs twice at most and the condition is checked up to three times; if
    // it holds at the start, the file does not run.
    while (!condition.Holds()) {
        if (triesLeft-- <= 0) throw std::runtime_error("still found " + Show(condition.Found()));
        RunFile(path);
    }
}

void Script::StoreValue(std::istream& words) {
    const std::string key = NextName(words);
    const auto value = Next<nlohmann::json>(words);
    // Integers come first, as is_number is true for them too: 3 goes in as an int, 3.5 as a float,
    // and true or [1,2] as its JSON text.
    if (value.is_number_integer()) return Store::SetInt(key, value);
    if (value.is_number()) return Store::SetFloat(key, value);
    Store::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
}

void Script::Seed(std::istream& words) {
    // This replaces the game's generator only; monkeyRandom keeps its own course.
    Random() = RandomGenerator(Next<std::uint64_t>(words));
}

void Script::Wait(std::istream& words) {
    player.RunSeconds(Next<float>(words));
}

void Script::Expect(std::istream& words) {
    const Condition condition(words);
    if (!condition.Holds()) throw std::runtime_error("found " + Show(condition.Found()));
}

void Script::Until(std::istream& words) {
    // The condition takes its words first; what is left, if anything, is the patience in seconds.
    const Condition condition(words);
    if (player.RunUntil([&condition] { return condition.Holds(); }, NextOr(words, DEFAULT_PATIENCE))) return;
    throw std::runtime_error("still found " + Show(condition.Found()));
}

void Script::Click(std::istream& words) {
    const std::string name = NextName(words);
    if (player.Click(name, NextName(words))) return;
    throw std::runtime_error("no click reaches it; within reach are " + Show(GameState("controls")["controls"]));
}

void Script::Tap(std::istream& words) {
    player.Tap(NextPoint(words));
}

void Script::Drag(std::istream& words) {
    const Vec2 from = NextPoint(words);
    const Vec2 to = NextPoint(words);
    player.Drag(from, to, Next<float>(words));
}

void Script::Finger(std::istream& words) {
    using Type = InputEvent::Type;
    static const std::map<std::string, Type> MOVES = {
        {"down", Type::FINGER_DOWN}, {"move", Type::FINGER_MOVE}, {"up", Type::FINGER_UP}};
    const int finger = Next<int>(words);
    const auto move = MOVES.find(Next<std::string>(words));
    if (move == MOVES.end()) throw std::runtime_error("a finger goes down, move or up");
    // One event and one frame, with no release, so a script can hold several fingers down across
    // lines.
    Input::Push({move->second, finger, NextPoint(words)});
    player.RunFrames();
}

void Script::PressKey(std::istream& words) {
    const SDL_Scancode key = SDL_GetScancodeFromName(NextName(words).c_str());
    if (key == SDL_SCANCODE_UNKNOWN) throw std::runtime_error("there is no such key");
    // The cast needs Key to use the numbers of SDL's scancodes.
    player.PressKey(static_cast<Key>(key), NextOr(words, 0.f));
}

void Script::TypeText(std::istream& words) {
    InputEvent event{InputEvent::Type::TEXT};
    std::getline(words >> std::ws, event.text);
    Input::Push(event);
    player.RunFrames();
}

void Script::OpenScene(std::istream& words) {
    Scene::Load(NextName(words));
    player.RunFrames(2);
}

void Script::GoToScene(std::istream& words) {
    WaitForMainMenu();
    LoadThroughCover(NextName(words));
}

void Script::GoToLevel(std::istream& words) {
    WaitForMainMenu();
    Game::levelToLoad = NextName(words);
    // The words are read in order, so a persona can be given only after a slot.
    CampaignData::SetSaveSlot(NextOr(words, 0));
    CampaignData::Load();
    if (CampaignData::IsInTournamentMode()) TournamentData::Load();
    if (const std::string persona = NextName(words); !persona.empty()) {
        Game::personalityToLoad = Templates::Get("Personalities/" + persona).GetComponent<Personality>();
    }
    LoadThroughCover("Game");
}

void Script::SetBot(std::istream& words) {
    const auto manner = Next<std::string>(words);
    if (manner != "balanced" && manner != "off") throw std::runtime_error("the bot is balanced or off");
    bot.isOn = manner == "balanced";
}

void Script::Select(std::istream& words) {
    const auto type = Next<std::string>(words);
    const nlohmann::json state = GameState("match");
    // With no match on, `match` is null and `at` throws.
    for (const nlohmann::json& unit : state.at("/match/player/units"_json_pointer)) {
        const Vec2 point{unit["screen"][0].get<float>(), unit["screen"][1].get<float>()};
        if (unit["type"] == type && Box{Vec2(0), Screen::Size()}.Contains(point)) return player.Tap(point);
    }
    throw std::runtime_error("the player has no such unit on the screen");
}

void Script::WaitForMainMenu() {
    if (!player.RunUntil([this] { return hasSeenMainMenu && !LoadingScreen::IsShowing(); }, LOADING_PATIENCE)) {
        throw std::runtime_error("the main menu has not opened");
    }
}

void Script::LoadThroughCover(const std::string& scene) {
    LoadingScreen::LoadLevel(scene);
    // RunUntil asks before its first frame, so this counts on the cover showing as soon as
    // LoadLevel returns.
    if (!player.RunUntil([] { return !LoadingScreen::IsShowing(); }, LOADING_PATIENCE)) {
        throw std::runtime_error("the loading screen has not gone");
    }
}

void Script::Monkey(std::istream& words) {
    PlayLikeAMonkey(player, monkeyRandom, Next<float>(words));
}

void Script::Shot(std::istream& words) {
    if (!window) window = std::make_unique<Window>("varethos-drive", Screen::Size(), Window::Kind::OFFSCREEN);
    session.Draw(window->GetPainter());
    window->SavePicture(NextName(words));
    window->Present();
}

void Script::PrintPlace(std::istream& words) {
    // Unlike Click, this does not scroll, so a control out of view counts as out of reach.
    const std::optional<Vec2> point = Player::FindClickPoint(NextName(words));
    if (!point) throw std::runtime_error("no click reaches it");
    fmt::print("{} {}\n", RoundToInt(point->x), RoundToInt(point->y));
    std::fflush(stdout);
}

void Script::PrintState(std::istream& words) {
    // The whole state is made, because the pointer may lead into any section, as
    // /match/player/gold does; an empty pointer gives all of it.
    const nlohmann::json state = GameState();
    // A line at a time, so that a script reading the driver's output through a pipe sees each state as it comes.
    fmt::print("{}\n", Show(state.at(nlohmann::json::json_pointer(NextName(words)))));
    std::fflush(stdout);
}

}  // namespace drive
