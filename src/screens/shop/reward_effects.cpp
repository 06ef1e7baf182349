/*
 * Animates rewards as pictures that burst out and are then sucked into a target on the screen.
 * `Play` makes an effect from its template, and `Init` fixes the start and the target in screen
 * points. The gem effect launches copies of one gem at a steady rate; each reports its landing
 * through `GemArrived`, which raises the shown total, and the effect ends when all have landed.
 * The item effect moves a single picture along the same kind of path.
 */
#include "screens/shop/reward_effects.h"

#include "battle/sound/sound_manager.h"
#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "screens/shop/item_shop.h"
#include "screens/shop/shop.h"

namespace game {
namespace {

constexpr const char* LANDING_PAD_TAG = "gemsLandingPad";
constexpr float LANDING_DISTANCE = 0.5f;
/// How far a picture is sucked in a second.
constexpr float SUCK_SPEED = 300;
constexpr float GEM_DELAY = 0.4f;
constexpr float LONGEST_FRAME = 1;
/// Smaller rewards fly as one picture for each gem.
constexpr int SMALLEST_BUNDLED_REWARD = 100;
/// A stream lasts a second, and this many more for each `GEMS_PER_EXTRA_TIME`.
constexpr double EXTRA_TIME = 14, GEMS_PER_EXTRA_TIME = 24000;
constexpr SoundOptions STREAM_SOUND{.priority = 1, .group = SoundGroup::UI};

/// Screen points for each pixel of the layout, so that a burst looks the same in a window of any size.
float LayoutScale() {
    return Screen::Size().y / Canvas::LAYOUT_HEIGHT;
}

Vec2 RandomDirection() {
    const float angle = CosmeticRandom().Range(0.f, 2 * PI);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 ScreenPosition(const Object& object) {
    if (!object.rect) return Camera::WorldToScreen(object.Position());
    // The layout is brought up to date first, or the rectangle read below could be that of an
    // earlier arrangement.
    Widgets::Layout();
    return Widgets::ScreenRect(object).Center();
}

void PlayLandingSound() {
    SoundManager::PlayAtCamera("GemDestroy"_sound, {.priority = 200, .group = SoundGroup::DUCK1});
}

/// The item's card in the open shop, or none.
const Object* FindCard(ShopData::Item item) {
    if (!ItemShop::instance) return nullptr;
    const auto& cards = ItemShop::instance->itemToButtons;
    const auto card = cards.find(item);
    if (card != cards.end()) return Shop::instance ? &card->second->GetObject() : nullptr;
    Log::Debug("{} False", EnumName(item));
    return nullptr;
}

}  // namespace

ENGINE_REGISTER(GemRewardEffect);
ENGINE_REGISTER(GemRewardEffectGem);
ENGINE_REGISTER(ItemRewardEffect);

void RewardFlight::Start(std::optional<Vec2> origin) {
    const float scatter = origin ? 1 : 4, reach = origin ? 2 : 5;
    // If the random value lies between 0 and 1, the speed is 20 to 120. Half the velocity is the
    // length of the burst: 20 to 120 layout pixels from an origin (reach 2), or 50 to 300 without
    // one (reach 5).
    const float speed = CosmeticRandom().Value() * gemSpeedVariation + gemSpeedMultiplier;
    const Vec2 velocity = RandomDirection() * reach * speed * LayoutScale();
    startPosition = origin.value_or(Screen::Size() / 2.f) + RandomDirection() * scatter;
    startPositionForEase = startPosition + velocity * 0.5f;
    t = 0;
}

bool RewardFlight::Advance(float seconds, Vec2 target, Object& picture) {
    t += seconds;
    Vec2 position;
    if (t <= timeForSuckToKickIn) {
        // The small exponent makes the burst quick at first and then nearly still: halfway through
        // its time the picture has covered about 87% of the way.
        position = Lerp(startPosition, startPositionForEase, std::pow(t / timeForSuckToKickIn, 0.2f));
    } else {
        const float distance = glm::distance(startPositionForEase, target) / LayoutScale();
        // Measured in layout pixels, so the window's size does not change the time. A distance of
        // 300 takes 1 second, 60 is raised from 0.2 to 0.5, and 900 is cut from 3 to 1.5.
        const float duration = Clamp(distance / SUCK_SPEED, 0.5f, 1.5f);
        // The fourth power does the opposite of the burst: halfway through the duration only a
        // sixteenth of the way is done, and the rest goes ever faster.
        position = Lerp(startPositionForEase, target, std::pow((t - timeForSuckToKickIn) / duration, 4.f));
    }
    picture.SetPosition(Vec3(position, 0));
    return glm::distance(position, target) < LANDING_DISTANCE;
}

void GemRewardEffect::Describe(Schema<GemRewardEffect>& schema) {
    // The rate must be above zero because `OnFrame` divides by it.
    schema.Field("gem", &GemRewardEffect::gem).Field("gemsPerSecond", &GemRewardEffect::gemsPerSecond).Above(0);
}

void GemRewardEffect::Play(int startGems, int endGems, Object* origin) {
    Instantiate("Effects/GemRewardEffect"_template).GetComponent<GemRewardEffect>()->Init(startGems, endGems, origin);
}

void GemRewardEffect::Init(int startGems, int gemsAfterwards, Object* origin) {
    endGems = gemsAfterwards;
    // Read once here, so the stream does not depend on the object later.
    if (origin) gemsOrigin = ScreenPosition(*origin);
    if (const Object* counter = Scene::FindByTag("gemsText")) gemsText = counter->GetComponent<Text>();
    if (const Object* pad = Scene::FindByTag(LANDING_PAD_TAG)) gemsLandingPad = ScreenPosition(*pad);

    gemsAvatarsArrived = 0;
    // One count falls with each launch while the other stays as the number of landings to wait
    // for. If both are 0, the effect ends in its first frame.
    gemsAvatarsToCreate = gemsAvatarsToCollect = CountPictures(endGems - startGems);
    SoundManager::PlayAtCamera("GemsCreate"_sound, STREAM_SOUND);
    // This gem is the pattern for the copies and does not fly itself; `LaunchGem` switches each
    // copy on.
    gem->GetObject().SetActive(false);
}

// Settles how many pictures fly and how many gems each stands for. 50 gems fly as 50 pictures of
// 1. For 100 gems the goal time is about 1.06 seconds, which at 30 a second gives 31.75, rounded
// up to 32 pictures of 3.125 gems.
int GemRewardEffect::CountPictures(int gems) {
    const double goalTime = gems / GEMS_PER_EXTRA_TIME * EXTRA_TIME + 1;
    // Rounding errors must not add a picture to a count that comes out whole.
    const int bundles = static_cast<int>(std::ceil(goalTime * gemsPerSecond - 1e-6));
    const int pictures = gems < SMALLEST_BUNDLED_REWARD ? gems : bundles;
    // Also keeps the division below from a zero, and covers a total that has not risen.
    if (pictures <= 0) return 0;
    gemIncrementPerGem = static_cast<float>(gems) / static_cast<float>(pictures);
    Log::Debug("Goal animation time: {} to give {} gems", goalTime, gems);
    Log::Debug("Create {} gems", pictures);
    Log::Debug("Gems per increment: {}", gemIncrementPerGem);
    return pictures;
}

void GemRewardEffect::OnFrame() {
    // At most one gem leaves in a frame, so at a frame rate below `gemsPerSecond` the stream lasts
    // longer than its goal time.
    if (gemsAvatarsToCreate > 0 && Time::UnscaledNow() - lastGemCreated > 1 / gemsPerSecond) LaunchGem();
    if (gemsAvatarsArrived > 0 && !soundPlayed) {
        soundPlayed = true;
        SoundManager::PlayAtCamera("GemsDestroy"_sound, STREAM_SOUND);
    }
    if (gemsAvatarsArrived == gemsAvatarsToCollect) End();
}

void GemRewardEffect::LaunchGem() {
    Object& copy = Instantiate(gem->GetObject(), gem->GetObject().Parent());
    copy.SetActive(true);
    copy.GetComponent<GemRewardEffectGem>()->Init(*this);
    --gemsAvatarsToCreate;
    lastGemCreated = Time::UnscaledNow();
}

void GemRewardEffect::GemArrived() {
    ++gemsAvatarsArrived;
    // Spending while gems are in the air has already put them on the counter.
    const float gain = Clamp(static_cast<float>(ShopData::gems) - ShopData::gemsToDisplay, 0.f, gemIncrementPerGem);
    ShopData::gemsToDisplay += gain;
    // The shop eases its own number towards `gemsToDisplay`; adding the gain here as well makes it
    // step with the landing and not trail behind.
    if (Shop::instance) Shop::instance->gems += gain;
}

void GemRewardEffect::End() {
    if (gemsText) gemsText->SetText(std::to_string(endGems));
    GetObject().DestroyNow();
}

void GemRewardEffectGem::Init(GemRewardEffect& effect) {
    gemRewardEffect = &effect;
    delay = GEM_DELAY;
    flight.Start(effect.gemsOrigin);
    // A step of no time puts the picture at its start, where it waits out the delay unseen.
    flight.Advance(0, effect.gemsLandingPad, GetObject());
    GetComponent<Image>()->SetEnabled(false);
}

void GemRewardEffectGem::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    // A frame of more than a second is left out, so a stall does not throw the picture along its
    // path.
    if (!gemRewardEffect || seconds > LONGEST_FRAME) return;
    if (delay > 0) {
        delay -= seconds;
        if (delay <= 0) GetComponent<Image>()->SetEnabled(true);
    } else if (flight.Advance(seconds, gemRewardEffect->gemsLandingPad, GetObject())) {
        PlayLandingSound();
        gemRewardEffect->GemArrived();
        GetObject().DestroyNow();
    }
}

void ItemRewardEffect::Describe(Schema<ItemRewardEffect>& schema) {
    schema.Field("picture", &ItemRewardEffect::picture);
}

void ItemRewardEffect::Play(ShopData::Item item, float delay, bool isForItemBuy) {
    Instantiate("Effects/ItemRewardEffect"_template).GetComponent<ItemRewardEffect>()->Init(item, delay, isForItemBuy);
}

void ItemRewardEffect::Init(ShopData::Item item, float secondsHidden, bool isBought) {
    Log::Debug("Init item");
    isForItemBuy = isBought;
    delay = secondsHidden;
    if (const ShopData::ItemData* entry = ShopData::GetItemData(item)) picture->sprite = entry->image;

    if (const Object* pad = Scene::FindByTag(LANDING_PAD_TAG)) {
        itemsLandingPad = ScreenPosition(*pad);
        Log::Debug("({}, {})", itemsLandingPad.x, itemsLandingPad.y);
    }
    // Comes after the landing pad so that the item's card, if there is one, replaces it as the
    // target.
    if (const Object* card = FindCard(item)) itemsLandingPad = ScreenPosition(*card);

    flight.Start(std::nullopt);
    picture->SetEnabled(false);
}

void ItemRewardEffect::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds > LONGEST_FRAME) return;
    // A delay of exactly 0 must pass through here too, because this branch is what shows the
    // picture that `Init` hid.
    if (delay >= 0) {
        delay -= seconds;
        if (delay < 0) picture->SetEnabled(true);
    } else if (flight.Advance(isForItemBuy ? 2 * seconds : seconds, itemsLandingPad, picture->GetObject())) {
        PlayLandingSound();
        GetObject().DestroyNow();
    }
}

}  // namespace game
