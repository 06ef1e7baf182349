/*
 * Parses a list of timed keys for one property, then writes the value for a given time to an
 * object in the scene. The constructor turns content into keys, Begin finds the object and notes
 * its present value, Apply blends between keys and writes through Set, and End takes back an
 * offset. Begin has to come before Apply, which does nothing until a target is known. Get and Set
 * share one layout of numbers: single values sit in x, pairs in x and y, and colours fill all
 * four.
 */
#include "engine/animation/track.h"

#include "engine/content/schema.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// An object with a rect is placed by its anchored position and any other by its local one.
// SetPlace makes the same choice, so a value read here can be written back there.
Vec2 PlaceOf(const Object& object) {
    return object.rect ? object.rect->anchoredPosition : Vec2(object.LocalPosition());
}

void SetPlace(Object& object, Vec2 place) {
    if (object.rect) {
        object.rect->anchoredPosition = place;
    } else {
        // The depth is carried over, because tracks move an object only in the plane.
        object.SetLocalPosition({place, object.LocalPosition().z});
    }
}

// Each of these finds a field on an object, or none.

Color* ColorOf(const Object& object) {
    if (auto* graphic = object.GetComponent<Graphic>()) return &graphic->color;
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) return &renderer->color;
    auto* mesh = object.GetComponent<TextMesh>();
    return mesh ? &mesh->color : nullptr;
}

float* AlphaOf(const Object& object) {
    // A canvas group wins over the object's own colour, so a fade then changes the group's alpha
    // and leaves the colour alone.
    if (auto* group = object.GetComponent<CanvasGroup>()) return &group->alpha;
    Color* color = ColorOf(object);
    return color ? &color->a : nullptr;
}

}  // namespace

Track::Track(const std::string& name, const Value& keyList) {
    // Without a colon, npos + 1 wraps to 0 and the whole name is looked up as a property; the npos
    // test below still rejects it.
    const std::size_t colon = name.rfind(':');
    const auto known = EnumFromName<Property>(UpperCase(name.substr(colon + 1)));
    if (colon == name.npos || !known) keyList.Fail("a track is named \"Child:property\", with a known property");
    property = *known;
    path = name.substr(0, colon);

    // A value that is not a list of lists is a single key at time 0. So [3, 4] is one position,
    // while [[0, [3, 4]], [1, [5, 6]]] is two keys.
    if (!keyList.IsList() || keyList.Size() == 0 || !keyList[0].IsList()) {
        keys.push_back(ReadKey(0, keyList));
        return;
    }
    for (std::size_t i = 0; i < keyList.Size(); ++i) {
        const Value entry = keyList[i];
        if (entry.Size() != 2 && entry.Size() != 3) entry.Fail("a key is [seconds, value] or [seconds, value, ease]");
        Key key = ReadKey(entry[0].As<float>(), entry[1]);
        if (entry.Size() == 3) key.ease = entry[2].As<Ease>();
        // Apply searches the keys by time and needs them ascending. Equal times pass and make a
        // jump; a negative first time fails.
        if (key.time < (keys.empty() ? 0 : keys.back().time)) entry.Fail("keys must be in order of time");
        keys.push_back(key);
    }
}

Track::Key Track::ReadKey(float time, const Value& value) const {
    Key key{.time = time};
    switch (property) {
        case Property::POSITION:
        case Property::OFFSET:
        case Property::SCALE:
        case Property::SIZE: key.numbers = Numbers(value.As<Vec2>(), 0, 0); break;
        case Property::ACTIVE: key.numbers.x = value.As<bool>(); break;
        case Property::COLOR: {
            const auto color = value.As<Color>();
            key.numbers = {color.r, color.g, color.b, color.a};
            break;
        }
        default: key.numbers.x = value.As<float>();
    }
    return key;
}

void Track::StretchTime(float factor) {
    // The factor must not be negative, or the keys would no longer ascend.
    for (Key& key : keys) key.time *= factor;
}

// Get and Set dereference the rect, colour and alpha without a test, so an object has to pass here
// before it becomes the target.
bool Track::Suits(Object& object) const {
    switch (property) {
        case Property::SIZE: return object.rect.has_value();
        case Property::COLOR: return ColorOf(object);
        case Property::ALPHA: return AlphaOf(object);
        default: return true;
    }
}

std::string Track::ProblemBelow(Object& root) const {
    Object* object = FindBelow(root);
    if (!object) return "there is no \"" + path + "\" to animate";
    return Suits(*object) ? "" : "\"" + object->name + "\" has no " + EnumName(property) + " to animate";
}

void Track::Begin(Object& root) {
    // A target once found is kept, but the start value is read anew at each Begin. After a failed
    // search the next call tries again.
    if (!target) {
        Object* found = FindBelow(root);
        if (!found || !Suits(*found)) return;
        target = found;
    }
    start = Get();
}

void Track::Apply(float time) {
    if (!target) return;
    // This is the first key later than the time, so a key takes effect exactly at its own time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, the blend runs from the noted start value at time 0.
    const Key from = next == keys.begin() ? Key{.numbers = start} : next[-1];
    if (next == keys.end() || property == Property::ACTIVE) {
        Set(from.numbers);
    } else {
        // With keys of 0 at 0 s and 10 at 2 s, time 0.5 gives a share of 0.25 and, with linear
        // ease, 2.5. For times from 0 up the divisor is positive, as the next key lies strictly
        // after the time. The ease is that of the key being approached.
        Set(from.numbers +
            (next->numbers - from.numbers) * Eased(next->ease, (time - from.time) / (next->time - from.time)));
    }
}

void Track::End() {
    if (target && property == Property::OFFSET) Set(Numbers(0));
}

Track::Numbers Track::Get() const {
    const Object& object = *target;
    switch (property) {
        case Property::POSITION:
        // X can return the whole pair, since Set reads only the first number for it.
        case Property::X: return {PlaceOf(object), 0, 0};
        case Property::Y: return Numbers(PlaceOf(object).y);
        case Property::ROTATION: return Numbers(object.LocalRotation());
        case Property::SCALE:
        case Property::SCALEX: return {object.LocalScale(), 0, 0};
        case Property::SCALEY: return Numbers(object.LocalScale().y);
        case Property::SIZE: return {object.rect->sizeDelta, 0, 0};
        case Property::ACTIVE: return Numbers(object.IsActiveSelf());
        case Property::ALPHA: return Numbers(*AlphaOf(object));
        case Property::COLOR: {
            const Color color = *ColorOf(object);
            return {color.r, color.g, color.b, color.a};
        }
        default: return Numbers(0);
    }
}

void Track::Set(Numbers numbers) {
    Object& object = *target;
    const Vec2 pair(numbers);
    switch (property) {
        case Property::POSITION: SetPlace(object, pair); break;
        case Property::X: SetPlace(object, {numbers.x, PlaceOf(object).y}); break;
        case Property::Y: SetPlace(object, {PlaceOf(object).x, numbers.x}); break;
        // The offset applied last is swapped out for the new one, so other movement of the object
        // survives. At place 105 with 5 applied, a new offset of 8 gives 108.
        case Property::OFFSET: SetPlace(object, PlaceOf(object) - std::exchange(appliedOffset, pair) + pair); break;
        case Property::ROTATION: object.SetLocalRotation(numbers.x); break;
        case Property::SCALE: object.SetLocalScale(pair); break;
        case Property::SCALEX: object.SetLocalScale({numbers.x, object.LocalScale().y}); break;
        case Property::SCALEY: object.SetLocalScale({object.LocalScale().x, numbers.x}); break;
        case Property::SIZE: object.rect->sizeDelta = pair; break;
        case Property::ACTIVE: object.SetActive(numbers.x != 0); break;
        case Property::COLOR: *ColorOf(object) = {numbers.r, numbers.g, numbers.b, numbers.a}; break;
        case Property::ALPHA: *AlphaOf(object) = Clamp01(numbers.x); break;
    }
}

}  // namespace engine
