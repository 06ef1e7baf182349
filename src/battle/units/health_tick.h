#pragma once

#include "common/prelude.h"
#include "engine/text/text_mesh.h"

namespace game {

/// The number that flies off a unit that is hit or healed.
class HealthTick : public Behaviour {
public:
    ENGINE_MEMBER_ENUM(DisplayType, NORMAL, FIRE, POISON, CRIT, HEALING);

    static void Describe(Schema<HealthTick>& schema);

    Ref<TextMesh> text;
    std::vector<Ref<TextMesh>> shadowTexts;
    Vec3 velocity{0};
    float elapsedTime = 0, lifeTime = 0.7f;
    DisplayType displayType = DisplayType::NORMAL;
    Color normalColor = BLACK, magicColor = BLACK, trueColor = BLACK;
    Color healingColor{0, 1, 0, 1}, expColor{1, 0.92f, 0.016f, 1};
    float initialUpSpeed = 6, minSize = 25, maxPercent = 0.5f;
    int maxSize = 40;
    TextMesh::Style fontStyle = TextMesh::Style::ITALIC;

    /// Takes one from the pool and starts it.
    static HealthTick& Show(int direction, Vec3 position, int amount, DisplayType type, float percentOfTotal);

    void init(int direction, Vec3 position, const std::string& message, DisplayType type, bool isCrit,
              float percentOfTotal);
    /// Shows the amount with its thousands apart, and sized by its weight.
    void init(int direction, Vec3 position, int amount, DisplayType type, bool isCrit, float percentOfTotal);
    void AdjustSize(int amount, bool isCrit, float percentOfTotal);

protected:
    void OnFrame() override;

private:
    Color TextColor() const;
    template <class Visit>
    void ForEachText(Visit visit);
};

}  // namespace game
