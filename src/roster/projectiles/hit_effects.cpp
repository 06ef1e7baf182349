#include "roster/projectiles/hit_effects.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/render/particle_system.h"

namespace game {

ENGINE_REGISTER(Blood);
ENGINE_REGISTER(ExplosionScorch);
ENGINE_REGISTER(GroundSlam);
ENGINE_REGISTER(ArrowEffect);
ENGINE_REGISTER(StoneParticleSystem);

void Blood::OnEnable() {
    constexpr float LIFE_TIME = 4;
    GetComponent<Animator>()->Play("Blood", CosmeticRandom().Value());  // plain string: a state of the animator
    // Filling the pool enables each copy once, and that call would end its first real use early.
    CancelCall("SetInActive");
    CallAfter("SetInActive", LIFE_TIME, [this] { GetObject().SetActive(false); });
}

void StoneParticleSystem::OnStart() {
    particleSystem = GetComponent<ParticleSystem>();
    instance = this;
}

void StoneParticleSystem::EmitAt(Vec3 position) {
    if (!instance) return;
    instance->GetObject().SetPosition(position);
    instance->particleSystem->Emit(CosmeticRandom().Range(1, 3));
}

}  // namespace game
