#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a ribbon through points in the world.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    std::vector<Vec3> points;
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor, endColor;
    /// Stretched along the line, when there is one.
    const Sprite* sprite = nullptr;
    Blend blend = Blend::NORMAL;

    Box Bounds() const override;
    void Draw(Painter& painter) override;
};

/// A jagged line between two points that takes a new shape every `period` seconds.
class LightningBolt : public LineRenderer {
public:
    static void Describe(Schema<LightningBolt>& schema);

    /// Offsets from the two objects; without an object, points in the world.
    Vec3 startPosition{0}, endPosition{0};
    Ref<Object> startObject, endObject;
    /// How often the line is halved, and how far each half strays as a share of its length.
    int generations = 5;
    float chaos = 0.15f;
    float period = 0.05f;

protected:
    void OnEnable() override;
    void OnAnimate() override;

private:
    float timeToNextShape = 0;
};

}  // namespace engine
