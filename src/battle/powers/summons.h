#pragma once

// The powers that bring units at once, whatever the population.

#include "battle/powers/spell.h"
#include "battle/units/unit_type.h"

namespace game {

class Summons : public Spell {
public:
    static void Describe(Schema<Summons>& schema);

protected:
    /// An empty `fanfare` is silent.
    Summons(std::string fanfare, std::vector<UnitType> summoned)
        : sound(std::move(fanfare)), kinds(std::move(summoned)) {}
    void OnStart() override;

private:
    std::string sound;
    std::vector<UnitType> kinds;
};

class SpawnRidud : public Summons {
public:
    static void Describe(Schema<SpawnRidud>& schema);
    SpawnRidud();
};

class SummonGoldenVoridada : public Summons {
public:
    static void Describe(Schema<SummonGoldenVoridada>& schema);
    SummonGoldenVoridada();
};

/// Four spear fighters and four archers.
class SummonElite : public Summons {
public:
    static void Describe(Schema<SummonElite>& schema);
    SummonElite();
};

class SummonGiant : public Summons {
public:
    static void Describe(Schema<SummonGiant>& schema);
    SummonGiant();
};

}  // namespace game
