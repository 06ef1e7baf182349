#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/actions.h"
#include "engine/content/repeated_keys.h"
#include "engine/content/schema.h"
#include "engine/core/paths.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

class Sample : public Behaviour {
public:
    static void Describe(Schema<Sample>& schema) {
        schema.Field("count", &Sample::count)
            .AtLeast(0)
            .Field("label", &Sample::label)
            .Term("title", &Sample::title)
            .Sound("sound", &Sample::sound)
            .Field("other", &Sample::other)
            .Field("actions", &Sample::actions)
            .Operation("Add", &Sample::Add);
    }
    void Add(int amount) { count += amount; }

    int count = 0;
    std::string label, title, sound;
    Ref<Object> other;
    Actions actions;
};

class SpecialSample : public Sample {
public:
    static void Describe(Schema<SpecialSample>& schema) { schema.Extends<Sample>(); }
};

ENGINE_REGISTER(Sample);
ENGINE_REGISTER(SpecialSample);

/// Works on a copy of the game's content, to which a test adds templates.
class ContentTest : public EngineTest {
protected:
    ContentTest() {
        std::filesystem::copy(Paths::content, dataFolder / "content", std::filesystem::copy_options::recursive);
        Paths::content = dataFolder / "content";
    }

    static void Write(const std::string& name, const std::string& json) {
        std::ofstream(Paths::content / "templates" / (name + ".json")) << json;
    }
};

TEST_F(ContentTest, ATemplateExtendsAnother) {
    Write("Base", R"({"params": {"n": 1, "word": "x"}, "Sample": {"count": "$n", "label": "a ${word}", "other": "Deep"},
                      "children": [{"name": "Arm", "children": [{"name": "Deep"}]}, {"name": "Spare"}]})");
    Write("Derived", R"({"extends": "Base", "with": {"n": 7}, "SpecialSample": {},
                         "children": [{"name": "Deep", "tag": "changed"}, {"name": "Spare", "remove": true}]})");
    const Object& copy = Instantiate("Derived");

    EXPECT_EQ(copy.name, "Derived(Clone)");
    ASSERT_EQ(copy.Components().size(), 1u);
    const SpecialSample& sample = *copy.GetComponent<SpecialSample>();
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.label, "a x");
    EXPECT_EQ(sample.other, copy.Find("Arm/Deep"));
    EXPECT_EQ(sample.other->tag, "changed");
    EXPECT_FALSE(copy.Find("Spare"));
}

TEST_F(ContentTest, ACopyBindsToItsOwnPartsAndToWhatSurroundsTheOriginal) {
    Object& list = Build(R"({"name": "List", "Sample": {}, "children": [
        {"name": "Card", "SpecialSample": {"other": "Icon", "actions": {"call": "Sample.Add", "target": "List", "argument": 5}},
         "children": [{"name": "Icon"}]}]})");
    const Object& card = Instantiate(*list.Find("Card"), &list);

    card.GetComponent<Sample>()->actions();
    EXPECT_EQ(list.GetComponent<Sample>()->count, 5);
    EXPECT_EQ(card.GetComponent<Sample>()->other->Parent(), &card);
}

TEST_F(ContentTest, TheCheckNamesTheFileAndTheFieldOfEachMistake) {
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"{\"Sample\": {\"count\": 1,\n}}", ":2: the text cannot be read as JSON: a comma is followed by \"}\""},
        {R"({"Smaple": {}})", "Smaple: there is no such component type"},
        {R"({"Sample": {"cuont": 1}})", "cuont: Sample has no such field"},
        {R"({"Sample": {"count": 1.5}})", "count: 1.5 is a fraction, and a whole number is needed here"},
        {R"({"Sample": {"count": 3000000000}})",
         "count: 3000000000 is too large: a whole number here must be from -2147483648 to 2147483647"},
        {R"({"Sample": {"count": "seven"}})", "count: expected a whole number"},
        {R"({"Sample": {"count": -6}})", "count: -6 cannot be used: it must be at least 0"},
        {R"({"Sample": {"other": "Nobody"}})", "other: there is no object \"Nobody\""},
        {R"({"Sample": {"actions": ["Sample.Subtract"]}})", "actions[0]: there is no operation"},
        {R"({"Sample": {"title": "no_such_term"}})", "title: there is no term"},
        {R"({"Sample": {"sound": "NoSuchSound"}})", "sound: there is no sound group"},
        {R"({"SpriteRenderer": {"sprite": "ui/kit/nothing"}})", "sprite: there is no sprite"},
        {R"({"extends": "Wrong12"})", "extends itself"},
    };
    for (std::size_t i = 0; i < mistakes.size(); ++i) Write("Wrong" + std::to_string(i), mistakes[i].first);

    const std::vector<std::string> problems = Problems::FindAll();
    EXPECT_EQ(problems.size(), mistakes.size());
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_THAT(problems,
                    Contains(AllOf(HasSubstr("Wrong" + std::to_string(i) + ".json"), HasSubstr(mistakes[i].second))));
    }
}

TEST(RepeatedKeys, AreFoundWhereTheyAreGivenAgainAndNowhereElse) {
    const auto at = [](int line, const std::string& key) {
        return AllOf(Field(&RepeatedKey::line, line), Field(&RepeatedKey::key, key));
    };
    EXPECT_THAT(FindRepeatedKeys("{\"gold\": 150,\n \"name\": \"x\",\n \"gold\": 5000}"), ElementsAre(at(3, "gold")));
    // The same key in objects inside one another, side by side or in a list, is each object's own.
    EXPECT_THAT(FindRepeatedKeys(R"({"a": {"a": {"a": 1}}, "b": [{"a": 1}, {"a": 2}], "c": {"a": 1}})"), ElementsAre());
    // The outer object keeps its keys past an inner one that closes.
    EXPECT_THAT(FindRepeatedKeys(R"({"a": {"b": 1, "c": [1, {"b": 2}]}, "a": 2})"), ElementsAre(at(1, "a")));
    // A key written in a string, a comment or an escape is not given.
    EXPECT_THAT(FindRepeatedKeys(R"({"text": "\"text\": 1, {", "other": "}", "x\"y": 1, "x": 2})"), ElementsAre());
    EXPECT_THAT(FindRepeatedKeys("{// \"a\": 1,\n /* \"a\": 2,\n \"a\": 3 */ \"a\": 4,\n \"b\": \"//\", \"a\": 5}"),
                ElementsAre(at(4, "a")));
    // Values are not keys, and a list's strings are none either.
    EXPECT_THAT(FindRepeatedKeys(R"({"a": "a", "b": ["a", "a"], "c": "b"})"), ElementsAre());
    // A text that does not parse still ends.
    EXPECT_THAT(FindRepeatedKeys(R"({"a": "unclosed)"), ElementsAre());
    EXPECT_THAT(FindRepeatedKeys("}]{\"a\": /* never closed"), ElementsAre());
}

// The animator that an action calls may be read after the action, as a child is read after its parent.
TEST_F(ContentTest, AnActionsArgumentIsLookedUpInTheAnimatorThatItCalls) {
    const std::string panel =
        R"({"Sample": {"actions": {"call": "Animator.SetTrigger", "target": "Lid", "argument": "%"}},
                                  "children": [{"name": "Lid", "Animator": {"states": {"Rest": {}, "Shake": {}}}}]})";
    for (const auto& [name, state] : {std::pair{"Shaking", "Shake"}, {"Shaken", "Shak"}}) {
        Write(name, std::string(panel).replace(panel.find('%'), 1, state));
    }

    EXPECT_THAT(
        Problems::FindAll(),
        testing::ElementsAre(HasSubstr("Shaken.json: Shaken: actions.argument: its target has no state \"Shak\"")));
}

}  // namespace
