/*
 * Draws a line as a ribbon of quads whose width, colour and texture run from its start to its end,
 * and shapes lightning by splitting a segment over and over. `LightningBolt` only rewrites
 * `points` in `OnAnimate`; the inherited `Draw` and `Bounds` read them. Enabling a bolt empties
 * its points, so it draws nothing until it is next animated.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/schema.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

ENGINE_REGISTER(LineRenderer);
ENGINE_REGISTER(LightningBolt);

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("sprite", &LineRenderer::sprite)
        .Field("blend", &LineRenderer::blend);
}

Box LineRenderer::Bounds() const {
    // The box starts at a real point, so that it does not take in the world's origin; without
    // points it has no size.
    const Vec2 first = points.empty() ? Position() : points.front();
    Box bounds{first, first};
    for (const Vec3& point : points) bounds.Enclose(Vec2(point));
    return bounds;
}

void LineRenderer::Draw(Painter& painter) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0);
    const Vec2 uvMax = sprite ? sprite->uvMax : Vec2(0);
    // Gives the vertex beside point `i`, to the right of the line for -1 and to the left for 1.
    // `t` counts points, not length: of five points, the second has 0.25 however far it lies from
    // the first.
    const auto edge = [&](std::size_t i, float side) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // Taken from the point before to the point after, so that both segments at a joint share
        // one edge and leave no gap. At either end the point itself stands in for the missing
        // neighbour.
        const Vec2 along = Normalized(Vec2(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]));
        const Vec2 offset = Vec2(-along.y, along.x) * (side * Lerp(startWidth, endWidth, t) / 2);
        return Vertex{painter.WorldToScreen() * (Vec2(points[i]) + offset),
                      {Lerp(uvMin.x, uvMax.x, t), side > 0 ? uvMax.y : uvMin.y},
                      Lerp(startColor, endColor, t)};
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Vertex corners[] = {edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)};
        painter.Polygon(sprite ? sprite->texture : nullptr, corners, blend);
    }
}

void LightningBolt::Describe(Schema<LightningBolt>& schema) {
    schema.Extends<LineRenderer>()
        .Field("startPosition", &LightningBolt::startPosition)
        .Field("endPosition", &LightningBolt::endPosition)
        .Field("startObject", &LightningBolt::startObject)
        .Field("endObject", &LightningBolt::endObject)
        .Field("generations", &LightningBolt::generations)
        .AtLeast(0)
        .Field("chaos", &LightningBolt::chaos)
        .Field("period", &LightningBolt::period);
}

void LightningBolt::OnEnable() {
    LineRenderer::OnEnable();
    points.clear();
    // Makes the next `OnAnimate` build a shape at once.
    timeToNextShape = 0;
}

void LightningBolt::OnAnimate() {
    timeToNextShape -= Time::Delta();
    if (timeToNextShape > 0) return;
    timeToNextShape = period;

    points = {startPosition + (startObject ? startObject->Position() : Vec3(0)),
              endPosition + (endObject ? endObject->Position() : Vec3(0))};
    for (int generation = 0; generation < generations; ++generation) {
        // Goes backwards, because an insertion shifts only the segments that have already been
        // split. Each pass doubles the segments: 5 generations make 32 of them, with 33 points.
        for (std::size_t i = points.size() - 1; i > 0; --i) {
            const Vec3 span = points[i] - points[i - 1];
            // At right angles to the span and in proportion to it: a span of (4, 0) with a chaos
            // of 0.15 moves its middle by up to 0.6 up or down.
            const Vec3 stray = Vec3(-span.y, span.x, 0) * CosmeticRandom().Range(-chaos, chaos);
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), points[i - 1] + span / 2.f + stray);
        }
    }
}

}  // namespace engine
