// What the content check demands of a unit's template.

#include "battle/units/unit.h"
#include "engine/content/problems.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"

namespace game {
namespace {

/// A shove of this power throws a unit more than a body's length; the field's default throws it twelve units.
constexpr float STRONGEST_PUSH = 500;
// The limits are shares of an animation's length, not seconds: CheckEvent divides the event's time
// by the duration before it compares them. Both ends are allowed.
constexpr float EARLIEST_HIT = 0.4f, LATEST_HIT = 0.75f;

// Follows the pointer without a test, so a skeleton component must exist. Unit::Check returns
// before any other check when there is none; a new caller has to make sure of the same.
const SkeletonData& SkeletonOf(const Unit& unit) {
    return unit.GetComponentInChildren<SkeletonAnimation>()->Data();
}

// Turns a field that holds one name into a list, so that it can pass through the same loops as the
// real lists. An unset name becomes an empty list rather than a list with one empty name, which
// would be reported as a missing animation.
Unit::Animations Named(const std::string& name) {
    return name.empty() ? Unit::Animations() : Unit::Animations{name};
}

// These checks need no skeleton. The Body and the body collider must sit on the unit's own object,
// while a hit box must sit on a child.
void CheckBody(const Unit& unit, Problems& problems) {
    problems.Require(unit.GetComponent<Body>(), "a unit needs a Body");
    problems.Require(unit.GetComponent<Collider>(), "a unit needs a body collider on its own object");
    const auto isHitBox = [](const Object* child) {
        const auto* box = child->GetComponent<Collider>();
        return box && box->layer == Collider::Layer::HIT_BOX;
    };
    // Looks one level down and no further: a hit box on a grandchild does not satisfy this.
    problems.Require(std::ranges::any_of(unit.GetObject().Children(), isHitBox), "no direct child has a hit box");
    problems.Require(unit.runningDrag > 0, "runningDrag must be above 0, or the unit has no top speed");
    problems.Require(unit.attackPushPower <= STRONGEST_PUSH, "attackPushPower must be set, to about 50");
    problems.Require(unit.attackRangeSecondLine >= unit.attackRange, "attackRangeSecondLine is below attackRange");
}

// Checks the names by which a unit reaches into its skeleton: slots, events, attachments and
// skins. A name left empty means the unit does not use that feature, so it passes; the two star
// attachments and the star and swoosh slots are asked of every unit.
void CheckDress(const Unit& unit, Problems& problems) {
    const SkeletonData& skeleton = SkeletonOf(unit);
    for (const char* slot : {Unit::starSlot, Unit::swooshSlot}) {
        problems.Require(skeleton.HasSlot(slot), fmt::format("the skeleton lacks the slot {}", slot));
    }
    // Any other event would do nothing.
    for (const Animation* animation : skeleton.Animations()) {
        for (const auto& [time, event] : animation->events) {
            // Events that units answer are left to CheckEvent, which looks at their timing. This
            // loop is after names that nothing would react to.
            if (Unit::AnswersEvent(event.name)) continue;
            skeleton.NoteInherited(
                fmt::format("animations.{}: no unit answers the event \"{}\"", animation->name, event.name),
                [&](const SkeletonData& data) {
                    // The question is put again to whichever skeleton data is passed in, so the
                    // animation is looked up there by name instead of reusing the pointer from the
                    // outer loop. A negative EventTime means that the animation lacks the event.
                    const Animation* own = data.FindAnimation(animation->name);
                    return own && data.EventTime(*own, event.name) >= 0;
                });
        }
    }
    for (const char* star : {Unit::PLAYER_STAR, Unit::ENEMY_STAR}) {
        skeleton.RequireInherited("attachment", star,
                                  [star](const SkeletonData& data) { return data.NamesAttachment(star); });
    }
    // Compares emptiness, not names: two empty fields pass and two set fields pass, but a skin
    // "red" beside an empty enemySkin fails. Zombies are exempt.
    problems.Require(unit.isZombie || unit.skin.empty() == unit.enemySkin.empty(),
                     "skin and enemySkin must both be set, or a pooled copy keeps its last side's colour");
    for (const std::string& skin : {unit.skin, unit.enemySkin}) {
        problems.Require(skin.empty() || skeleton.HasSkin(skin), fmt::format("the skeleton lacks the skin {}", skin));
    }
    // Each slot is paired with the attachment that the template wants in it. The skeleton must
    // offer that attachment for that very slot; having it under another slot is not enough.
    for (const auto& [slot, attachment] : {std::pair{Unit::SLOT_ARROW, unit.slot_arrow1},
                                           {Unit::SLOT_HELMET, unit.slot_helm},
                                           {Unit::SLOT_WEAPON, unit.slot_weapon},
                                           {Unit::SLOT_BAG, unit.slot_bag},
                                           {Unit::SLOT_QUIVER, unit.slot_quiver}}) {
        problems.Require(attachment.empty() || skeleton.HasAttachment(slot, attachment),
                         fmt::format("the slot {} cannot hold {}", slot, attachment));
    }
}

// Checks how many names the lists hold and how long some animations last. Whether the named
// animations exist is left to CheckAnimations.
void CheckLengths(const Unit& unit, Problems& problems) {
    // These are drawn anew in each frame, so two names would flicker.
    problems.Require(unit.standAnimations.size() == 1 && unit.runAnimations.size() == 1,
                     "standAnimations and runAnimations must each hold exactly one name");
    // Unlike the plain stand and run lists, these may be empty.
    problems.Require(unit.standWhileBlockingAnimations.size() <= 1 && unit.runWhileBlockingAnimations.size() <= 1,
                     "the stand and run lists for blocking may each hold only one name");
    problems.Require(!unit.deathAnimations.empty(), "deathAnimations is empty");
    // FallingDrag lets a unit fly for the first 0.8 s of its fall and then skid, so a fall that
    // lasts over 1 s has room for both phases.
    for (const Unit::Animations& names : {unit.fallAnimations, Named(unit.neutralAnimationAfterBlocking)}) {
        for (const std::string& name : names) {
            const Animation* animation = SkeletonOf(unit).FindAnimation(name);
            // A name that the skeleton lacks passes here, because CheckAnimations reports it under
            // its field; failing it here too would list one mistake twice.
            problems.Require(!animation || animation->duration > 1, fmt::format("{} must last over 1 s", name));
        }
    }
}

}  // namespace

// Entry point of the content check. Problems are collected rather than thrown, so one run lists
// everything wrong with a template. The exception is a missing skeleton, which ends the check at
// once because nearly all later steps read it.
void Unit::Check(Problems& problems) const {
    if (!GetComponentInChildren<SkeletonAnimation>()) return problems.Add("a unit needs a SkeletonAnimation");
    CheckBody(*this, problems);
    CheckDress(*this, problems);
    CheckLengths(*this, problems);
    CheckAttacks(problems);

    // Each list travels with the name of its field, which ends up in the problem so that an author
    // can find the entry. An animation field that is added to Unit needs a row here, or a wrong
    // name in it goes unnoticed.
    for (const auto& [field, names] : std::initializer_list<std::pair<const char*, Animations>>{
             {"runAnimations", runAnimations},
             {"runWhileBlockingAnimations", runWhileBlockingAnimations},
             {"standAnimations", standAnimations},
             {"standWhileBlockingAnimations", standWhileBlockingAnimations},
             {"attackAnimations", attackAnimations},
             {"attackAnimationsSecondLine", attackAnimationsSecondLine},
             {"attackWhileBlockingAnimations", attackWhileBlockingAnimations},
             {"deathAnimations", deathAnimations},
             {"blockAnimations", blockAnimations},
             {"idleAnimations", idleAnimations},
             {"fallAnimations", fallAnimations},
             {"headShotDeathAnimations", headShotDeathAnimations},
             {"headShotSpearDeathAnimations", headShotSpearDeathAnimations},
             {"headShotFrontDeathAnimation", Named(headShotFrontDeathAnimation)},
             {"headShotSpearFrontDeathAnimation", Named(headShotSpearFrontDeathAnimation)},
             {"neutralAnimationAfterBlocking", Named(neutralAnimationAfterBlocking)}}) {
        CheckAnimations(problems, field, names);
    }
    // Zombies need neither of these animations, so their skeletons may lack them.
    if (!isZombie) {
        CheckAnimations(problems, "unitSelectedAnimation", Named(unitSelectedAnimation));
        CheckAnimations(problems, "victory", {CHEERING_ANIMATION});  // plain string: a label of the problem
    }
    for (const std::string& group :
         {spawnSound, deathSound, headShotDeathSound, painSound, impactSound, strikeSound, blockSound}) {
        // An empty group stands for no sound and is no problem.
        if (!group.empty()) problems.RequireSoundGroup(group);
    }
}

// A unit must be able to attack, so the first list may not be empty. The other two may be: the
// loop in CheckEvent then has nothing to test.
void Unit::CheckAttacks(Problems& problems) const {
    problems.Require(!attackAnimations.empty(), "attackAnimations is empty");
    for (const Animations& names : {attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations}) {
        CheckEvent(problems, names, "Hit", EARLIEST_HIT, LATEST_HIT);
    }
}

// Adds one problem for each name that the skeleton lacks, so a list with two wrong names gives two
// entries. An empty list gives none; lists that must be filled are tested in CheckLengths and
// CheckAttacks.
void Unit::CheckAnimations(Problems& problems, std::string_view field, const Animations& names) const {
    const SkeletonData& skeleton = SkeletonOf(*this);
    for (const std::string& name : names) {
        if (skeleton.FindAnimation(name)) continue;
        problems.Add(Problem{.kind = ProblemKind::MISSING_NAME,
                             .field = std::string(field),
                             .noun = "animation",
                             .name = name,
                             .detail = fmt::format("there is no animation \"{}\" in {}", name, skeleton.File()),
                             .isLocal = true});
    }
}

// Requires the event in every animation of the list, at a share of its length from `from` to `to`.
// With the limits for "Hit", an animation of 1.2 s with the event at 0.6 s gives 0.5 and passes;
// at 0.36 s it gives 0.3 and fails.
void Unit::CheckEvent(Problems& problems, const Animations& names, std::string_view event, float from, float to) const {
    const SkeletonData& skeleton = SkeletonOf(*this);
    for (const std::string& name : names) {
        const Animation* animation = skeleton.FindAnimation(name);
        // CheckAnimations has its own report for a missing animation.
        if (!animation) continue;
        // A missing event has a negative time, so its share is negative too and falls below
        // `from`. That is how absence and bad timing end in the same message.
        const float share = skeleton.EventTime(*animation, event) / animation->duration;
        // A misspelt event is its own mistake, noted with the skeleton's.
        const auto isUnanswered = [](const auto& timed) { return !AnswersEvent(timed.value.name); };
        // If the wanted event is absent and the animation holds one that no unit answers,
        // CheckDress has already noted the likely cause, so a second problem is not added.
        if (share < 0 && std::ranges::any_of(animation->events, isUnanswered)) continue;
        problems.Require(share >= from && share <= to,
                         fmt::format("{} needs the event {} between {:.0f} % and {:.0f} % of its length", name, event,
                                     from * 100, to * 100));
    }
}

}  // namespace game
