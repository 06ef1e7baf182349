/*
 * Simulates short-lived sprites and draws them from their age. Enabling clears the particles and
 * calls `Play`, which only sets flags; the next `OnAnimate` emits the burst. In each animation
 * `Advance` then moves the living particles, removes the finished ones and emits those that have
 * come due. Positions and velocities are in the world, or in the object's own coordinates when
 * `local` is set, and `Emit` and `Draw` must agree on this.
 */
#include "engine/render/particle_system.h"

#include "engine/content/schema.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The limit for one system; `Emit` drops whatever would go beyond it.
constexpr std::size_t MOST_PARTICLES = 1500;

float Within(Vec2 range) {
    return CosmeticRandom().Range(range.x, range.y);
}

}  // namespace

ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Extends<Renderer>()
        .Field("sprites", &ParticleSystem::sprites)
        .NotEmpty()
        .Field("blend", &ParticleSystem::blend)
        .Field("burst", &ParticleSystem::burst)
        .AtLeast(0)
        .Field("rate", &ParticleSystem::rate)
        .AtLeast(0)
        .Field("duration", &ParticleSystem::duration)
        .AtLeast(0)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("life", &ParticleSystem::life)
        .AtLeast(0)
        .Field("speed", &ParticleSystem::speed)
        .Field("heading", &ParticleSystem::heading)
        .Field("scale", &ParticleSystem::scale)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("area", &ParticleSystem::area)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .AtLeast(0)
        .Field("endScale", &ParticleSystem::endScale)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("alignToVelocity", &ParticleSystem::alignToVelocity)
        .Field("local", &ParticleSystem::local)
        .Field("unscaled", &ParticleSystem::unscaled)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    particles.clear();
    Play();
}

// The burst waits for the animation phase, because a pooled effect is placed only after it has been enabled.
void ParticleSystem::Play() {
    // Living particles stay, so playing again in the middle of an effect adds a new burst to them.
    elapsed = owed = 0;
    isEmitting = isStarting = true;
}

void ParticleSystem::Emit(int count) {
    if (sprites.empty()) return;
    // Local particles are born without the object's transform, because `Draw` applies it in every
    // frame. The others take it once, at birth, and no longer follow the object.
    const Affine placement = local ? Affine() : GetObject().LocalToWorld();
    for (int i = 0; i < count && particles.size() < MOST_PARTICLES; ++i) {
        const float angle = Within(heading) * DEGREES_TO_RADIANS;
        // A shift of half the area either way centres the birth box on the object. The length of
        // `placement.y` passes on the object's scale along y, so a doubled object emits doubled
        // sprites.
        particles.push_back({
            .sprite = CosmeticRandom().Pick(sprites),
            .position = placement * (area * Vec2(Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}))),
            .velocity = placement.Direction(Vec2(std::cos(angle), std::sin(angle)) * Within(speed)),
            .age = 0,
            .life = Within(life),
            .scale = Within(scale) * glm::length(placement.y),
            .rotation = Within(rotation),
            .spin = Within(spin),
        });
    }
}

void ParticleSystem::OnAnimate() {
    constexpr float PREWARM_STEP = 0.05f;
    // The exchange lets each `Play` burst once; a `Stop` that comes before this point cancels the
    // burst.
    if (std::exchange(isStarting, false) && isEmitting) {
        Emit(burst);
        // Runs through the longest lifetime, about 20 steps for 1 second. `Advance` emits at a
        // single moment, so one long step would give all its new particles the same age.
        for (float warmed = 0; prewarm && warmed < life.y; warmed += PREWARM_STEP) Advance(PREWARM_STEP);
    }
    Advance(unscaled ? std::min(Time::UnscaledDelta(), Time::LONGEST_FRAME) : Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Dividing slows a particle without ever turning it round, however long the step: a drag
        // of 2 over half a second halves the speed.
        particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    elapsed += seconds;
    // A duration of 0 never ends the emission. The step that passes the end emits nothing more.
    if (duration > 0 && elapsed > duration) isEmitting = false;
    if (!isEmitting) return;
    // The fraction is carried over: at a rate of 30, a step of 1/60 second owes half a particle,
    // so one appears every second step.
    owed += rate * seconds;
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // Emitting after the movement leaves new particles at age 0, in the place where they were
    // born.
    if (count > 0) Emit(count);
}

Box ParticleSystem::Bounds() const {
    return GetObject().LocalToWorld() * Box::Around(Vec2(0), area);
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty()) return;
    const Affine toScreen = local ? painter.WorldToScreen() * DrawnLocalToWorld() : painter.WorldToScreen();
    for (const Particle& particle : particles) {
        // A particle without a lifetime counts as finished, which avoids dividing by zero.
        const float t = particle.life > 0 ? particle.age / particle.life : 1;
        Color color = Lerp(startColor, endColor, t);
        // With `fadeIn` at 0 this is never entered, so it cannot divide by zero. At 0.2, a
        // particle a tenth through its life has half its alpha.
        if (t < fadeIn) color.a *= t / fadeIn;
        float degrees = particle.rotation;
        if (alignToVelocity) degrees += DegreesOf(particle.velocity);
        // The sprite's box is in layout pixels, so the scale also takes it to world units.
        const Vec2 size(particle.scale * Lerp(1.f, endScale, t) / PIXELS_PER_UNIT);
        painter.Draw(*particle.sprite, toScreen * Affine::From(particle.position, degrees, size), color, blend);
    }
}

}  // namespace engine
