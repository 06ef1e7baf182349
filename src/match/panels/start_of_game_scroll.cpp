/*
 * Stops time, shows the level's title, story and goal, and starts the match when it is closed.
 * Load fills the texts from the current level, and Close sets time going before it calls
 * StartGame. The larger part is Check, which works out for each level and language how wide the
 * goal's row and how high the column of writing would become. It reports a row that is too narrow,
 * and writing that runs into the things in clearOf.
 */
#include "match/panels/start_of_game_scroll.h"

#include <fmt/format.h>

#include "battle/sound/sound_manager.h"
#include "engine/content/problems.h"
#include "engine/content/schema.h"
#include "engine/text/translations.h"
#include "engine/ui/checked_layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "match/endless/endless_deads.h"
#include "match/game.h"
#include "match/levels/level.h"
#include "match/levels/level_templates.h"
#include "progress/endless_deads_data.h"

namespace game {

ENGINE_REGISTER(StartOfGameScroll);

namespace {

/// The widgets that a row or column lines up, with `shown` active, whether or not it is now.
std::vector<const Object*> LinedUp(const Object& container, const Object* shown = nullptr,
                                   const Object* hidden = nullptr) {
    std::vector<const Object*> items;
    for (const Object* child : container.Children()) {
        // `shown` counts even while it is inactive, and `hidden` is left out even while it is
        // active. The child's own flag is asked for, so it does not matter whether the scroll
        // itself is shown.
        const bool isActive = child == shown || (child != hidden && child->IsActiveSelf());
        // Children without a rect, or marked to be ignored by the layout, take up no room in the
        // row or column.
        if (isActive && child->rect && !child->GetComponent<LayoutIgnore>()) items.push_back(child);
    }
    return items;
}

}  // namespace

void StartOfGameScroll::Describe(Schema<StartOfGameScroll>& schema) {
    schema.Field("title", &StartOfGameScroll::title)
        .Field("description", &StartOfGameScroll::description)
        .Field("objective", &StartOfGameScroll::objective)
        .Field("endlessDeadSurvivorsDisplay", &StartOfGameScroll::endlessDeadSurvivorsDisplay)
        .Field("endlessDeadGold", &StartOfGameScroll::endlessDeadGold)
        .Field("clearOf", &StartOfGameScroll::clearOf)
        .Operation("Close", &StartOfGameScroll::Close);
}

void StartOfGameScroll::OnStart() {
    Time::SetScale(0);
}

void StartOfGameScroll::Load() {
    const Level& level = *Level::instance;
    endlessDeadSurvivorsDisplay->SetActive(level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS);
    title->SetTerm(level.title);
    description->SetTerm(level.description);
    objective->SetTerm(level.toWin);
    SoundManager::PlayAtCamera("ScrollOpen"_sound);
}

void StartOfGameScroll::Close() {
    // The scroll goes first, then time runs again, and only then does the match start, so that
    // StartGame does not begin with the clock at zero.
    GetObject().SetActive(false);
    Time::SetScale(1);
    Game::instance->StartGame();
}

void StartOfGameScroll::Check(Problems& problems) const {
    // The writing is held to the room that the display leaves it, so the scroll is checked where it is a part of that.
    if (clearOf.empty() || !title || !description || !objective) return;
    for (const auto& [path, level] : LevelTemplates()) CheckLevel(problems, *level, path);
}

void StartOfGameScroll::CheckLevel(Problems& problems, const Level& level, std::string_view path) const {
    if (level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS) {
        // In the endless mode the title is made from the night's number and not taken from the
        // level, so the widest night stands in for the others.
        title->CheckTexts(problems, "the night's title", [](std::string_view code) {
            return EndlessDeads::SurvivorsTitle(EndlessDeadsData::WIDEST_NIGHT, code);
        });
    } else {
        title->CheckTerm(problems, level.title);
    }
    CheckGoal(problems, level.toWin);
    CheckStory(problems, level, path);
}

// The objective grows along its row, which must hold it.
void StartOfGameScroll::CheckGoal(Problems& problems, std::string_view toWin) const {
    objective->CheckTerm(problems, toWin);
    const Object& row = *objective->GetObject().Parent();
    const auto* group = row.GetComponent<RowLayout>();
    if (!group) return;
    const std::vector<const Object*> items = LinedUp(row);
    for (const std::string_view code : Translations::LanguageCodes()) {
        float width =
            group->paddingMin.x + group->paddingMax.x + group->spacing.x * static_cast<float>(items.size() - 1);
        for (const Object* item : items) {
            // The goal's width is measured from its text in this language, while the other items
            // keep the size they have.
            width += item == &objective->GetObject() ? objective->LayOut(Translations::GetIn(code, toWin)).Extent().x
                                                     : CheckedLayout::SizeOf(*item).x;
        }
        const float room = CheckedLayout::SizeOf(row).x;
        // Half a unit is let through for rounding: in a room of 400 a width of 400.4 passes and
        // 400.6 does not.
        if (width > room + 0.5f) {
            problems.Add(
                Problem{.kind = ProblemKind::NOT_FITTING,
                        .detail = fmt::format("the {} text of \"{}\" makes ", Translations::LanguageName(code), toWin),
                        .named = {{row.Path(), fmt::format(" {:.0f} wide, wider than its {:.0f}", width, room)}}});
        }
    }
}

// The story's height follows its text, and the column of writing grows about its centre.
void StartOfGameScroll::CheckStory(Problems& problems, const Level& level, std::string_view path) const {
    description->CheckTerm(problems, level.description);
    const Object& story = description->GetObject();
    const Object& writing = *story.Parent();
    const auto* group = writing.GetComponent<ColumnLayout>();
    if (!group) return;
    const bool isEndless = level.GetGameType() == Level::GAME_TYPE::ENDLESS_DEADS;
    const Object* survivors = endlessDeadSurvivorsDisplay.Get();
    const std::vector<const Object*> items =
        isEndless ? LinedUp(writing, survivors) : LinedUp(writing, nullptr, survivors);
    const Box area = CheckedLayout::RectOf(writing);
    const Box room{area.min + group->paddingMin, area.max - group->paddingMax};
    for (const std::string_view code : Translations::LanguageCodes()) {
        const TextLayout lines = description->LayOut(Translations::GetIn(code, level.description));
        float height = group->spacing.y * static_cast<float>(items.size() - 1);
        for (const Object* item : items) {
            height += item == &story ? lines.Extent().y : CheckedLayout::SizeOf(*item).y;
        }
        // Shares out the spare height by the alignment. In a room from 0 to 100 with an alignment
        // of 0.5, a column 60 high has its top at 80 and its foot at 20. One 120 high has a spare
        // of -20, so it reaches from 110 down to -10 and sticks out at both ends.
        const float top = room.max.y - (room.Size().y - height) * (1 - group->align.y);
        const Box column{{room.min.x, top - height}, {room.max.x, top}};
        // One text that is too long is one mistake, however many things its writing runs into.
        std::vector<std::pair<float, const Object*>> overlaps;
        for (const Object* clear : clearOf) {
            if (!clear) continue;
            const Box other = CheckedLayout::RectOf(*clear);
            const float across = std::min(column.max.x, other.max.x) - std::max(column.min.x, other.min.x);
            const float into = std::min(column.max.y, other.max.y) - std::max(column.min.y, other.min.y);
            // Two boxes overlap only if they do so both across and up. Edges that merely touch
            // give 0 and are no mistake. A column whose foot is at -10 runs 15 into a button that
            // reaches from -20 to 5.
            if (across <= 0 || into <= 0) continue;
            overlaps.emplace_back(into, clear);
        }
        if (overlaps.empty()) continue;
        Problem problem{
            .kind = ProblemKind::NOT_FITTING,
            .detail = fmt::format("the {} text of \"{}\" ({}) takes {} lines in ", Translations::LanguageName(code),
                                  level.description, path, lines.lines.size()),
            .named = {{story.Path(), ", and so the writing runs "}}};
        for (std::size_t i = 0; i < overlaps.size(); ++i) {
            // Each depth is written behind the thing named last, and only then is the next thing
            // added. The sentence thus reads as the story's path, "15 into" the first thing, "and
            // 8 into" the second.
            problem.named.back().after += fmt::format("{}{:.0f} into ", i == 0 ? "" : " and ", overlaps[i].first);
            problem.named.push_back({overlaps[i].second->Path(), ""});
        }
        problems.Add(std::move(problem));
    }
}

}  // namespace game
