/*
 * Lays dots between the points of the map, reveals them up to the current level and puts the flag
 * that starts the battle there. OnStart builds the hidden dots once; OnFrame then shows dots
 * before it updates the flag, which waits until levelDisplayedTo has caught up. That number is
 * static and outlives the scene, so a stretch already marched appears whole on the next visit. A
 * finished campaign has no march, and its flag glides to the chosen level instead.
 */
#include "screens/campaign/map_trail.h"

#include <fmt/ranges.h>

#include "common/random_point.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "match/game.h"
#include "platform/host.h"
#include "progress/campaign_data.h"
#include "screens/loading_screen.h"
#include "screens/presentation/level_won_switch.h"

namespace game {
namespace {

// Taken once a frame: a distance of 1 shrinks to 0.7, then 0.49, and falls below FLAG_THERE after
// 13 frames.
constexpr float GLIDE_SHARE = 0.3f;
/// Distances of the flag from its point: beyond the first it is under way, within the second it has arrived.
constexpr float FLAG_AWAY = 0.1f, FLAG_THERE = 0.01f;

}  // namespace

ENGINE_REGISTER(MapTrail);

void MapTrail::Describe(Schema<MapTrail>& schema) {
    schema.Field("firstDot", &MapTrail::firstDot)
        .Field("rate", &MapTrail::rate)
        .AtLeast(0)
        .Field("SPACING", &MapTrail::SPACING)
        .Above(0)
        .Field("RANDOMNESS", &MapTrail::RANDOMNESS)
        .AtLeast(0)
        .Field("playButton", &MapTrail::playButton)
        .Field("mapPoints", &MapTrail::mapPoints)
        .Field("marchingSound", &MapTrail::marchingSound)
        .Operation("PlayButton", &MapTrail::PlayButton);
}

void MapTrail::Check(Problems& problems) const {
    const std::vector<Object*>& points = mapPoints->Children();
    problems.Require(std::ssize(points) == CampaignData::LAST_LEVEL + 1,
                     "the map needs a start and a point for each level");
    // The trail runs through the points in their order, and the flag stands at the point of the level's number.
    std::map<int, std::vector<std::size_t>> postsOfLevel;
    std::vector<std::string> outOfTurn;
    // Point 0 is the start and belongs to no level.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto* post = points[i]->GetComponent<LevelWonSwitch>();
        if (!post) {
            problems.Add(Problem{.field = "mapPoints", .detail = fmt::format("point {} of ", i)}
                             .Name(mapPoints->Path())
                             .Say(" is the post of no level"));
            continue;
        }
        postsOfLevel[post->Level()].push_back(i);
        if (post->Level() != static_cast<int>(i))
            outOfTurn.push_back(fmt::format("point {} is level {}", i, post->Level()));
    }
    std::vector<std::string> wrong;
    for (int level = 1; level <= CampaignData::LAST_LEVEL; ++level) {
        // The index operator adds an empty list for a level that no post named, so it is reported
        // as having none.
        const std::vector<std::size_t>& posts = postsOfLevel[level];
        if (posts.empty()) wrong.push_back(fmt::format("level {} has none", level));
        if (posts.size() > 1) {
            wrong.push_back(fmt::format("level {} has {}, points {}", level, posts.size(), fmt::join(posts, " and ")));
        }
    }
    // A missing or doubled post can put others out of turn, so the order is reported only when the
    // counts are right. If points 2 and 3 are both level 2, the message is that level 2 has two
    // and level 3 none.
    if (!wrong.empty()) {
        problems.Add(Problem{.field = "mapPoints", .detail = "each level has one post among "}
                         .Name(mapPoints->Path())
                         .Say(fmt::format(": {}", fmt::join(wrong, "; "))));
    } else if (!outOfTurn.empty()) {
        problems.Add(Problem{.field = "mapPoints", .detail = "the trail reaches the posts of "}
                         .Name(mapPoints->Path())
                         .Say(fmt::format(" out of turn: {}", fmt::join(outOfTurn, "; "))));
    }
}

int MapTrail::LevelToPlay() {
    const int level =
        CampaignData::isCampaignFinished ? CampaignData::finishedCampaignLevelSelected : CampaignData::level;
    // The clamp keeps the result to a level that exists, whatever the record holds.
    return Clamp(level, 1, CampaignData::LAST_LEVEL);
}

void MapTrail::PlayButton() {
    Game::levelToLoad = NeededSeries<LEVEL, "Level{}", 1, CampaignData::LAST_LEVEL>::Name(LevelToPlay());
    LoadingScreen::LoadLevel("Game"_scene);
}

void MapTrail::OnStart() {
    instance = this;
    for (const Object* point : mapPoints->Children()) campaignPoints.push_back(point->Position());
    // Before the copies are made, which then start hidden too.
    firstDot->GetObject().SetActive(false);
    // Written as s + 1 so that an empty list does not wrap the unsigned size below zero. Four
    // points give three stretches.
    for (std::size_t s = 0; s + 1 < campaignPoints.size(); ++s) {
        trail.push_back(LayStretch(campaignPoints[s], campaignPoints[s + 1]));
    }
    playButton->SetActive(false);

    if (CampaignData::isCampaignFinished) {
        marchingSound->Stop();
        // Marked as moving so that the call below, whose factor of 1 puts the flag straight on its
        // point, also shows and announces it.
        isPlayButtonMovingInCampaignFinishedMode = true;
    } else if (!HasReachedLevel()) {
        marchingSound->Play();
    }
    UpdateFlagWhenCampaignFinished(1);
}

MapTrail::Stretch MapTrail::LayStretch(Vec3 from, Vec3 to) const {
    const Object& original = firstDot->GetObject();
    // A distance of 2 at a spacing of 0.4 gives five dots, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the
    // way; the half step keeps them off the points themselves. With a count of 0 the loop is not
    // entered, so nothing is divided by it.
    const int count = RoundToInt(glm::distance(from, to) / SPACING);
    Stretch dots;
    for (int k = 0; k < count; ++k) {
        Object& dot = Instantiate(original, original.Parent());
        const Vec3 stray(PointInUnitCircle(CosmeticRandom()) * RANDOMNESS, 0);
        dot.SetPosition(Lerp(from, to, (static_cast<float>(k) + 0.5f) / static_cast<float>(count)) + stray);
        dots.push_back(&dot);
    }
    return dots;
}

void MapTrail::OnFrame() {
    UpdateFlagWhenCampaignFinished(GLIDE_SHARE);
    if (Input::KeyDown(Key::SPACE)) shouldSkip = true;
    if (platform::Host::isDev) ReadDevelopmentKeys();
    // The wait of rate seconds holds back only a march; a skip or a finished campaign shows the
    // dots at once.
    if (shouldSkip || CampaignData::isCampaignFinished || Time::Now() - lastDotTime > rate) ShowDots();
    UpdateFlag();
}

void MapTrail::ReadDevelopmentKeys() {
    if (Input::KeyDown(Key::R)) {
        CampaignData::Reset();
        levelDisplayedTo = 0;
        Scene::Load("Map"_scene);
    }
    if (Input::KeyDown(Key::N)) {
        CampaignData::NextLevel();
        // Lets the new level's stretch march even after an earlier skip.
        shouldSkip = false;
    }
    if (Input::KeyDown(Key::P) && CampaignData::level > 1) {
        CampaignData::PreviousLevel();
        shouldSkip = true;
    }
}

// At level 3, stretches 0 and 1 are shown whole and stretch 2 one dot a call. A stretch counts as
// displayed only in a call that finds nothing left to show, so the flag comes one call after the
// last dot. The level must not exceed the number of stretches, since at() throws.
void MapTrail::ShowDots() {
    const int newest = CampaignData::level - 1;
    for (int s = 0; s <= newest; ++s) {
        const bool isMarching =
            s == newest && levelDisplayedTo != newest && !shouldSkip && !CampaignData::isCampaignFinished;
        if (!ShowDotsOf(trail.at(s), isMarching)) levelDisplayedTo = s;
    }
}

bool MapTrail::ShowDotsOf(const Stretch& stretch, bool isMarching) {
    bool hasShownAny = false;
    for (Object* dot : stretch) {
        if (dot->IsActiveSelf()) continue;
        dot->SetActive(true);
        lastDotTime = Time::Now();
        hasShownAny = true;
        if (isMarching) {
            hasMarched = true;
            break;
        }
    }
    return hasShownAny;
}

bool MapTrail::HasReachedLevel() const {
    return CampaignData::level == levelDisplayedTo + 1;
}

void MapTrail::UpdateFlag() {
    if (CampaignData::isCampaignFinished) {
        hasMarched = true;
        return playButton->SetActive(true);
    }
    if (!HasReachedLevel()) return playButton->SetActive(false);
    // A flag already standing is left alone, so what follows runs only when it appears.
    if (playButton->IsActiveSelf()) return;

    playButton->SetActive(true);
    playButton->SetPosition(FlagPositionAt(CampaignData::level));
    // Also when the march was skipped before its first dot.
    marchingSound->Stop();
    // Announced only after dots have marched; on a later visit, or when the march was skipped from
    // the outset, it just appears.
    if (std::exchange(hasMarched, false)) AnnounceFlag();
}

void MapTrail::UpdateFlagWhenCampaignFinished(float factor) {
    if (!CampaignData::isCampaignFinished) return;
    const Vec3 target = FlagPositionAt(Clamp(CampaignData::finishedCampaignLevelSelected, 0, CampaignData::LAST_LEVEL));
    playButton->SetPosition(Lerp(playButton->Position(), target, factor));

    const float distance = glm::distance(playButton->Position(), target);
    // Between 0.01 and 0.1 the state stays as it was, so a journey is announced once and a tiny
    // correction not at all.
    if (distance > FLAG_AWAY) {
        isPlayButtonMovingInCampaignFinishedMode = true;
    } else if (isPlayButtonMovingInCampaignFinishedMode && distance < FLAG_THERE) {
        isPlayButtonMovingInCampaignFinishedMode = false;
        playButton->SetActive(true);
        AnnounceFlag();
    }
}

Vec3 MapTrail::FlagPositionAt(int point) const {
    // Only x and y come from the point; the flag keeps its own depth.
    return {Vec2(campaignPoints.at(point)), playButton->Position().z};
}

void MapTrail::AnnounceFlag() {
    playButton->GetComponent<Animator>()->SetTrigger("FlagArrived");  // plain string: a trigger of the animator
    playButton->GetComponent<AudioSource>()->Play();
}

}  // namespace game
