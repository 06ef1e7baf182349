/*
 * Keeps the list of running renderers and draws them from back to front. Each renderer remembers
 * its index in the list, so that it can leave without a search. The list itself is in no useful
 * order, because leaving reshuffles it; `DrawAll` sorts a fresh copy by layer, order, depth and
 * serial.
 */
#include "engine/render/renderer.h"

#include <tuple>

#include "engine/content/schema.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// For each renderer in here, `running[registryIndex]` is the renderer itself.
std::vector<Renderer*> running;
std::uint64_t nextSerial = 1;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("coversScreen", &Renderer::coversScreen);
}

void Renderer::SetSortingLayer(std::string_view name) {
    // An unknown name gives `DEFAULT`, not the `STAGE` that a new renderer starts with.
    sortingLayer = EnumFromName<SortingLayer>(UpperCase(std::string(name))).value_or(SortingLayer::DEFAULT);
}

void Renderer::OnEnable() {
    // Given only once, so a renderer that is disabled and enabled again keeps its place among
    // equals.
    if (serial == 0) serial = nextSerial++;
    registryIndex = running.size();
    running.push_back(this);
}

void Renderer::OnDisable() {
    // A renderer that is not in the list, such as one disabled twice, finds another or nothing at
    // its old index.
    if (registryIndex >= running.size() || running[registryIndex] != this) return;
    // The last renderer fills the gap, and its index must follow it.
    running[registryIndex] = running.back();
    running[registryIndex]->registryIndex = registryIndex;
    running.pop_back();
}

Affine Renderer::DrawnLocalToWorld() const {
    Affine toWorld = GetObject().LocalToWorld();
    for (const Object* above = &GetObject(); above; above = above->Parent()) {
        if (const Body* body = above->GetComponent<Body>()) toWorld.origin += body->DrawOffset();
    }
    return toWorld;
}

void Renderer::DrawAll(Painter& painter) {
    // The serial settles ties, so that of two equals the one made later is always in front.
    using Key = std::tuple<SortingLayer, int, float, std::uint64_t, Renderer*>;
    static std::vector<Key> order;
    order.clear();
    for (Renderer* renderer : running) {
        // Negated, so that a greater z sorts earlier and lies behind. NaN would break the ordering
        // that the sort relies on, so it counts as 0.
        const float depth = renderer->Position().z;
        order.emplace_back(renderer->sortingLayer, renderer->sortingOrder, std::isnan(depth) ? 0 : -depth,
                           renderer->serial, renderer);
    }
    std::ranges::sort(order);
    // Searches from the front for the nearest renderer that covers the screen. `base()` points one
    // past it, so the erasure ends just before the cover, which is still drawn.
    const auto cover = std::find_if(order.rbegin(), order.rend(),
                                    [](const Key& key) { return std::get<Renderer*>(key)->coversScreen; });
    if (cover != order.rend()) order.erase(order.begin(), cover.base() - 1);
    for (const Key& key : order) {
        Renderer& renderer = *std::get<Renderer*>(key);
        World::Guarded(renderer, [&] { renderer.Draw(painter); });
    }
}

}  // namespace engine
