/*
 * Runs the numbers that fly off units. Either `init` sets a tick's speed, place, text and colour,
 * and the one that takes an integer also groups the digits and sizes the text. `OnFrame` then
 * moves the tick by its velocity and fades it near the end of its lifetime. Shadow copies share
 * the text, size, style and opacity of the main mesh but keep their own colours.
 */
#include "battle/units/health_tick.h"

#include "battle/asset_cache.h"
#include "engine/content/schema.h"

namespace game {
namespace {

/// Light enough to be read inside a dark outline.
constexpr Color RED{1, 0.3f, 0.25f, 1};
constexpr Color ORANGE{1, 0.647f, 0, 1}, GREEN{0, 1, 0, 1}, YELLOW{1, 0.92f, 0.016f, 1};
constexpr float SIDEWAYS_SPEED = 1.5f, LAUNCH_FACTOR = 0.8f, TOWARDS_CAMERA = 5;
constexpr float GRAVITY = 6, FALLING_DAMPING = 0.98f, DRIFTING_DAMPING = 0.95f;
constexpr float FADE_FROM = 0.8f, FADE_RATE = 3;
constexpr int HUGE_HIT_GROWTH = 10, CRIT_GROWTH = 5, AMOUNT_PER_GROWTH = 75;

/// The format "#,###", in which 0 has no digit.
std::string WithThousandsApart(int amount) {
    if (amount == 0) return {};
    std::string digits = std::to_string(amount);
    const int first = amount < 0 ? 1 : 0;
    // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping at `first` keeps a comma from following the minus sign, so -123
    // stays as it is.
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

ENGINE_REGISTER(HealthTick);

void HealthTick::Describe(Schema<HealthTick>& schema) {
    // `maxPercent` has to be above 0 because `AdjustSize` divides by it.
    schema.Field("text", &HealthTick::text)
        .Field("shadowTexts", &HealthTick::shadowTexts)
        .Field("lifeTime", &HealthTick::lifeTime)
        .AtLeast(0)
        .Field("healingColor", &HealthTick::healingColor)
        .Field("initialUpSpeed", &HealthTick::initialUpSpeed)
        .Field("minSize", &HealthTick::minSize)
        .AtLeast(0)
        .Field("maxSize", &HealthTick::maxSize)
        .AtLeast(0)
        .Field("maxPercent", &HealthTick::maxPercent)
        .Above(0)
        .Field("fontStyle", &HealthTick::fontStyle);
}

template <class Visit>
void HealthTick::ForEachText(Visit visit) {
    visit(*text);
    for (const Ref<TextMesh>& shadow : shadowTexts) visit(*shadow);
}

HealthTick& HealthTick::Show(int direction, Vec3 position, int amount, DisplayType type, float percentOfTotal) {
    HealthTick& tick = *AssetCache::GetEffect("HealthTick"_effect).GetComponent<HealthTick>();
    // Passing a string picks the overload that neither groups digits nor calls `AdjustSize`, so
    // the share given here does not affect the size.
    tick.init(direction, position, std::to_string(amount), type, false, percentOfTotal);
    return tick;
}

void HealthTick::init(int direction, Vec3 position, const std::string& message, DisplayType type, bool /*isCrit*/,
                      float /*percentOfTotal*/) {
    const float sideways = CosmeticRandom().Value() * SIDEWAYS_SPEED * direction;
    velocity = Vec3(sideways, initialUpSpeed + CosmeticRandom().Value(), 0) * LAUNCH_FACTOR;
    GetObject().SetPosition(position - Vec3(0, 0, TOWARDS_CAMERA));
    elapsedTime = 0;
    // Has to be set before `TextColor`, which chooses by it.
    displayType = type;
    text->color = TextColor();
    ForEachText([&](TextMesh& mesh) {
        mesh.text = type == DisplayType::HEALING ? "+" + message : message;
        // A reused tick may still be faded from its last flight, so every mesh is made opaque
        // again.
        mesh.color.a = 1;
    });
}

void HealthTick::init(int direction, Vec3 position, int amount, DisplayType type, bool isCrit, float percentOfTotal) {
    init(direction, position, WithThousandsApart(amount), type, false, percentOfTotal);
    AdjustSize(amount, isCrit, percentOfTotal);
}

Color HealthTick::TextColor() const {
    switch (displayType) {
        case DisplayType::NORMAL: return RED;
        case DisplayType::FIRE: return ORANGE;
        case DisplayType::POISON: return GREEN;
        case DisplayType::CRIT: return YELLOW;
        case DisplayType::HEALING: return healingColor;
    }
    // Reached only by a value outside the enum, since each named type returns above.
    return normalColor;
}

// Sizes the text by the share of total health. With the default sizes, a share of 0.25 is halfway
// to `maxPercent`, giving 32.5, cut to 32; an amount of 150 adds 2 for 34, and a critical hit
// makes it 39. Above `maxPercent` the size is 50, or 55 for a critical hit, whatever the amount. A
// share of 0 or less leaves size and style untouched.
void HealthTick::AdjustSize(int amount, bool isCrit, float percentOfTotal) {
    if (percentOfTotal <= 0) return;
    int size = maxSize + HUGE_HIT_GROWTH;
    if (percentOfTotal <= maxPercent) {
        size = static_cast<int>(Lerp(minSize, static_cast<float>(maxSize), percentOfTotal / maxPercent)) +
               amount / AMOUNT_PER_GROWTH;
    }
    if (isCrit) size += CRIT_GROWTH;
    ForEachText([&](TextMesh& mesh) {
        mesh.size = static_cast<float>(size);
        mesh.style = isCrit ? TextMesh::Style::BOLD : fontStyle;
    });
}

void HealthTick::OnFrame() {
    const float delta = Time::Delta();
    // The damping is by the frame, so a pause would take the number's speed away.
    if (delta == 0) return;
    elapsedTime += delta;
    // A lifetime of 0.7 starts the fade at 0.56 seconds. Each frame takes a part of the opacity
    // that is left, so the fade is quick at first and then slows.
    if (elapsedTime >= lifeTime * FADE_FROM) {
        ForEachText([delta](TextMesh& mesh) { mesh.color.a = Lerp(mesh.color.a, 0.f, delta * FADE_RATE); });
    }
    // Healing numbers feel no gravity and glide to a halt, while the others arc and fall.
    if (displayType == DisplayType::HEALING) {
        velocity *= DRIFTING_DAMPING;
    } else {
        velocity = (velocity - Vec3(0, GRAVITY * delta, 0)) * FALLING_DAMPING;
    }
    GetObject().SetPosition(Position() + velocity * delta);
}

}  // namespace game
