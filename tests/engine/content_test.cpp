/*
 * Writes small templates and skeletons into a copy of the game's content, then checks what is
 * built from them and what is said of their mistakes. Several tests write all their files first
 * and call Problems::FindAll once. It is given no list of files, so their exact counts hold only
 * while the rest of the copied content gives no problem. The plain TEST cases need no such copy:
 * they hand text or records straight to the functions that find repeated keys, explain parse
 * faults, find lines and join problems into sentences.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/content/actions.h"
#include "engine/content/blueprint.h"
#include "engine/content/problems.h"
#include "engine/content/repeated_keys.h"
#include "engine/content/schema.h"
#include "engine/core/paths.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

// Has a field of each kind that the tests need: a bounded whole number, plain text, a term, a
// sound, a reference to another object, and actions. The JSON and the expected messages use the
// names given in Describe, so a rename there has to be followed in both.
class Sample : public Behaviour {
public:
    static void Describe(Schema<Sample>& schema) {
        // The bound belongs to the field before it in the chain, so AtLeast has to stay right
        // behind count: 0 passes and -6 is reported.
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

// Takes over Sample's fields through Extends. Being a Sample by inheritance too, it is also found
// where a test asks an object for its Sample.
class SpecialSample : public Sample {
public:
    static void Describe(Schema<SpecialSample>& schema) { schema.Extends<Sample>(); }
};

ENGINE_REGISTER(Sample);
ENGINE_REGISTER(SpecialSample);

/// Works on a copy of the game's content, to which a test adds templates.
class ContentTest : public EngineTest {
protected:
    // The copy comes first, since Paths::content is its source until the next line turns it to the
    // copy. From then on a test's files land under dataFolder and the game's own stay as they are.
    ContentTest() {
        std::filesystem::copy(Paths::content, dataFolder / "content", std::filesystem::copy_options::recursive);
        Paths::content = dataFolder / "content";
    }

    // Adds .json itself and replaces a file of the same name. The folder must exist already, as an
    // ofstream makes none. The stream is a temporary that closes at the end of the statement, so
    // the whole text is written before a test reads it.
    static void Write(const std::string& name, const std::string& json, const std::string& folder = "templates") {
        std::ofstream(Paths::content / folder / (name + ".json")) << json;
    }
};

TEST_F(ContentTest, ATemplateExtendsAnother) {
    // A lone $n gives the number itself, while ${word} is put into the text around it. Derived
    // passes n = 7 and leaves word at its default, hence count 7 and label "a x".
    Write("Base", R"({"params": {"n": 1, "word": "x"}, "Sample": {"count": "$n", "label": "a ${word}", "other": "Deep"},
                      "children": [{"name": "Arm", "children": [{"name": "Deep"}]}, {"name": "Spare"}]})");
    // Deep lies under Arm in Base, yet it is changed here from the top level: an inherited child
    // may be named without the path to it.
    Write("Derived", R"({"extends": "Base", "with": {"n": 7}, "SpecialSample": {},
                         "children": [{"name": "Deep", "tag": "changed"}, {"name": "Spare", "remove": true}]})");
    const Object& copy = Instantiate("Derived");

    EXPECT_EQ(copy.name, "Derived(Clone)");
    // SpecialSample takes the place of the inherited Sample and keeps its fields. Were it added
    // beside it, there would be two components.
    ASSERT_EQ(copy.Components().size(), 1u);
    const SpecialSample& sample = *copy.GetComponent<SpecialSample>();
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.label, "a x");
    EXPECT_EQ(sample.other, copy.Find("Arm/Deep"));
    EXPECT_EQ(sample.other->tag, "changed");
    EXPECT_FALSE(copy.Find("Spare"));
}

// Which file gave each field is kept beside the JSON, so that a component reads what content wrote and no more.
TEST_F(ContentTest, ABlueprintKeepsWhereEachFieldCameFromBesideWhatContentWrote) {
    Write("Base", R"({"params": {"n": 1}, "Sample": {"count": "$n", "label": "base"},
                      "children": [{"name": "Arm", "Sample": {"label": "arm"}}]})");
    Write("Derived", R"({"extends": "Base", "with": {"n": 7}, "Sample": {"other": "Arm"},
                         "children": [{"name": "Arm", "Sample": {"count": 2}}, {"name": "Marker", "position": [1, 2]}]})");
    Write("Further", R"({"extends": "Derived"})");
    const Blueprint& derived = Blueprint::OfTemplate("Derived");

    ASSERT_EQ(derived.components.size(), 1u);
    // Parameters are filled in before the fields are kept, so count is the number 7 and not "$n".
    EXPECT_EQ(derived.components[0].fields, Json::parse(R"({"count": 7, "label": "base", "other": "Arm"})"));
    // Base writes count too, but its 7 was passed by Derived, so count gets no origin; nor does
    // other, which Derived writes itself. What remains is label, the one field whose value is
    // wholly Base's.
    EXPECT_EQ(derived.components[0].origins, Json::parse(R"({"label": "templates/Base.json: Base"})"));
    ASSERT_EQ(derived.children.size(), 2u);
    const Blueprint& arm = derived.children[0];
    EXPECT_EQ(arm.components[0].fields, Json::parse(R"({"label": "arm", "count": 2})"));
    // The origin gives the path of the object inside the base, Base/Arm, and not its path in
    // Derived.
    EXPECT_EQ(arm.components[0].origins, Json::parse(R"({"label": "templates/Base.json: Base/Arm"})"));
    EXPECT_EQ(derived.children[1].name, "Marker");
    EXPECT_EQ(derived.children[1].position, Vec3(1, 2, 0));
    EXPECT_THAT(derived.extends, ElementsAre("Base"));
    // The nearest base comes first and the chain is followed to its end. The child Arm below has
    // an empty list, since it is inherited with its parent and extends no template itself.
    EXPECT_THAT(Blueprint::OfTemplate("Further").extends, ElementsAre("Derived", "Base"));
    EXPECT_THAT(Blueprint::OfTemplate("Further").children[0].extends, ElementsAre());
}

// A mistake in a template that others are built on is one line, in the file that holds it: those built on it cannot be
// known, and say nothing more.
TEST_F(ContentTest, AMistakeOfABaseIsOneLineInItsOwnFile) {
    Write("Tree", R"({"children": [{"name": "Arm", "children": [{"name": "Deep"}]}, {"name": "Spare"}]})");
    // Pairs the files of a case with the start of the one line that they must give, or with an
    // empty text where they must give none. All cases lie in the same folder at once, so their
    // template names must differ.
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> cases = {
        {{{"CycleB", R"({"extends": "CycleC"})"},
          {"CycleC", R"({"extends": "CycleA"})"},
          {"CycleA", R"({"children": [{"name": "Part", "extends": "CycleB"}]})"},
          {"OnCycle", R"({"extends": "CycleC"})"}},
         R"(templates/CycleA.json: "CycleA" extends "CycleB", which extends "CycleC", which extends "CycleA" again)"},
        {{{"_Torn", R"({"Sample": {"count": 1,})"},
          {"OnTorn", R"({"extends": "_Torn"})"},
          {"OnOnTorn", R"({"extends": "OnTorn"})"}},
         "templates/_Torn.json:1: "},
        {{{"_Lost", R"({"extends": "Nowhere"})"}, {"OnLost", R"({"extends": "_Lost"})"}},
         R"(templates/_Lost.json:1: _Lost: there is no template "Nowhere")"},
        {{{"Trimmed", R"({"extends": "Tree", "children": [{"name": "Spar", "remove": true}]})"}},
         R"(templates/Trimmed.json:1: Trimmed: there is no inherited child "Spar" to remove)"},
        {{{"Retagged",
           R"({"extends": "Tree", "children": [{"name": "Arm", "children": [{"name": "Dep", "tag": "x"}]}]})"}},
         R"(templates/Retagged.json:1: Retagged/Arm: there is no inherited child "Dep" to change)"},
        {{{"Emptied", R"({"extends": "Tree", "children": [{"name": "Sprae", "Sample": null}]})"}},
         R"(templates/Emptied.json:1: Emptied: there is no inherited child "Sprae" to change)"},
        // New children, which bring something of their own: no line.
        {{{"Grown", R"({"extends": "Tree", "children": [{"name": "Marker", "position": [1, 2]},
                        {"name": "Group", "children": [{"name": "Leaf", "Sample": {}}]}, {"name": "Tool", "Sample": {}}]})"}},
         ""},
    };
    // Counts the cases that expect a line, six of the seven. Tree adds none, as it is sound by
    // itself.
    std::size_t mistakes = 0;
    for (const auto& [files, line] : cases) {
        for (const auto& [name, json] : files) Write(name, json);
        mistakes += !line.empty();
    }

    const std::vector<std::string> problems = Problems::FindAll();
    // The total shows that nothing is said twice: OnTorn and OnOnTorn both fail through _Torn, and
    // a line for either would make it seven or more.
    EXPECT_EQ(problems.size(), mistakes) << testing::PrintToString(problems);
    for (const auto& [files, line] : cases) {
        if (!line.empty()) {
            EXPECT_THAT(problems, Contains(HasSubstr(line)));
        }
    }
    // Arm and Spare from Tree, then Marker, Group and Tool. A position, a component or children
    // with components make a child new, whereas the lone tag of Dep and the null Sample of Sprae
    // above count as changes to something inherited.
    EXPECT_EQ(Blueprint::OfTemplate("Grown").children.size(), 5u);
}

// A file that cannot be read is read once: its mistake is kept and thrown again, though the file be mended since.
TEST_F(ContentTest, AFailureIsKeptAndNotReadAgain) {
    // Gives the words of the ContentError that a use throws. An error of another type is not
    // caught and fails the test.
    const auto mistakeOf = [](const std::function<void()>& use) {
        try {
            use();
        } catch (const ContentError& mistake) {
            return std::string(mistake.what());
        }
        // Nothing was thrown. The empty text cannot hold a file name, so it fails the checks below
        // and cannot pass for a mistake.
        return std::string();
    };
    // Two kinds of fault in two kinds of file: a template that does not parse, and a skeleton that
    // parses but whose hip names a parent, "rot", that does not exist.
    Write("Broken", R"({"Sample": {"count": 1,})");
    Write("broken", R"({"bones": {"root": {}, "hip": {"parent": "rot"}}})", "skeletons");
    const std::vector<std::pair<std::string, std::function<void()>>> uses = {
        {"templates/Broken.json", [] { Blueprint::OfTemplate("Broken"); }},
        {"skeletons/broken.json", [] { SkeletonData::Get("broken"); }},
    };
    std::vector<std::string> first;
    for (const auto& [file, use] : uses) {
        first.push_back(mistakeOf(use));
        EXPECT_THAT(first.back(), HasSubstr(file));
    }
    Write("Broken", R"({"Sample": {"count": 1}})");
    Write("broken", R"({"bones": {"root": {}, "hip": {"parent": "root"}}})", "skeletons");
    // Both files are correct by now, so reading them again would give an empty text in place of
    // the first message.
    for (std::size_t i = 0; i < uses.size(); ++i) EXPECT_EQ(mistakeOf(uses[i].second), first[i]);
}

TEST_F(ContentTest, ACopyBindsToItsOwnPartsAndToWhatSurroundsTheOriginal) {
    Object& list = Build(R"({"name": "List", "Sample": {}, "children": [
        {"name": "Card", "SpecialSample": {"other": "Icon", "actions": {"call": "Sample.Add", "target": "List", "argument": 5}},
         "children": [{"name": "Icon"}]}]})");
    // The copy is placed in the list, which is where its action finds the target "List".
    const Object& card = Instantiate(*list.Find("Card"), &list);

    // Adds 5 to the count of the list's own Sample, which started at 0.
    card.GetComponent<Sample>()->actions();
    EXPECT_EQ(list.GetComponent<Sample>()->count, 5);
    // An Icon exists in the original card too. Its parent would be that card, so comparing the
    // parent tells the two apart.
    EXPECT_EQ(card.GetComponent<Sample>()->other->Parent(), &card);
}

TEST_F(ContentTest, TheCheckNamesTheFileAndTheFieldOfEachMistake) {
    // Each entry holds a template and a part of the message it must give. The last one extends
    // "Wrong13", its own name by its place in the list, so an entry put in before it means
    // changing that number. The count of -1 followed by twenty zeros does not fit a 64-bit integer
    // and is parsed as a floating-point number, yet it has to be called too small and not a
    // fraction.
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"{\"Sample\": {\"count\": 1,\n}}", ":2: the text cannot be read as JSON: a comma is followed by \"}\""},
        {R"({"Smaple": {}})", "Smaple: there is no such component type"},
        {R"({"Sample": {"cuont": 1}})", "cuont: Sample has no such field"},
        {R"({"Sample": {"count": 1.5}})", "count: 1.5 is a fraction, and a whole number is needed here"},
        {R"({"Sample": {"count": 3000000000}})",
         "count: 3000000000 is too large: a whole number here must be from -2147483648 to 2147483647"},
        {R"({"Sample": {"count": "seven"}})", "count: expected a whole number"},
        {R"({"Sample": {"count": -100000000000000000000}})", "count: -1e+20 is too small: a whole number here must be"},
        {R"({"Sample": {"count": -6}})", "count: -6 cannot be used: it must be at least 0"},
        {R"({"Sample": {"other": "Nobody"}})", "other: there is no object \"Nobody\""},
        {R"({"Sample": {"actions": ["Sample.Subtract"]}})", "actions[0]: there is no operation"},
        {R"({"Sample": {"title": "no_such_term"}})", "title: there is no term"},
        {R"({"Sample": {"sound": "NoSuchSound"}})", "sound: there is no sound group"},
        {R"({"SpriteRenderer": {"sprite": "ui/kit/nothing"}})", "sprite: there is no sprite"},
        {R"({"extends": "Wrong13"})", "extends itself"},
    };
    for (std::size_t i = 0; i < mistakes.size(); ++i) Write("Wrong" + std::to_string(i), mistakes[i].first);

    const std::vector<std::string> problems = Problems::FindAll();
    // One problem for each file: a mistake must not bring a second message after it.
    EXPECT_EQ(problems.size(), mistakes.size());
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        // File and message are looked for in the same line, so a right message under a wrong file
        // fails. The ".json" behind the number keeps Wrong1 from matching Wrong10.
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
    // Closing brackets come before anything was opened, so the search must bear an empty nesting
    // as well as a comment that runs to the end of the text.
    EXPECT_THAT(FindRepeatedKeys("}]{\"a\": /* never closed"), ElementsAre());
}

TEST(ParseFaults, AreToldInOurWordsAtTheirLine) {
    const std::vector<std::tuple<std::string, int, std::string>> faults = {
        {"{\"a\": 1,\n}", 2, "a comma is followed by \"}\""},
        {"{\"a\": [1, 2,\n  ]}", 2, "a comma is followed by \"]\""},
        {"{\"a\": 1\n \"b\": 2}", 2, "a comma is missing between two members"},
        {"{\"a\": 1,, \"b\": 2}", 1, "two commas follow one another"},
        {"{\n a: 1}", 2, "a key is not in double quotes"},
        {"{\"a\": yes}", 1, "a word stands where a value should"},
        {"{\"a\":\n \"open", 2, "a text has no closing quote"},
        {"{\"a\": \"one\ntwo\"}", 1, "a text runs over a line break"},
        {"{\"a\": {\"b\": 1}\n\n", 1, "the text ends before every \"{\" and \"[\" in it is closed"},
        {"{\"a\": 1}}", 1, "\"}\" follows the end of the outermost \"}\""},
        {"{\"a\": 1},\n", 1, "\",\" follows the end of the outermost \"}\""},
        {"{\"a\": [1 2]}", 1, "a comma is missing between two members"},
        {" \n", 1, "the file is empty"},
    };
    for (const auto& [text, line, words] : faults) {
        SCOPED_TRACE(text);
        try {
            // The last two arguments turn exceptions on and let comments pass.
            const Json parsed = Json::parse(text, nullptr, true, true);
            ADD_FAILURE() << "parsed as " << parsed.dump();
        } catch (const Json::parse_error& error) {
            // Of the parser's error just the byte is handed on; line and words are worked out from
            // the text.
            const ParseFault fault = DescribeParseFault(text, error.byte);
            EXPECT_EQ(fault.line, line);
            EXPECT_THAT(fault.words, HasSubstr(words));
        }
    }
}

TEST(FindLine, FollowsObjectsByNameAndFieldsThroughComponentsAndLists) {
    const std::string text =
        "// A base.\n"
        "{\n"
        "  \"params\": {\"count\": 1},\n"
        "  \"Animator\": {\"states\": {\n"
        "    \"open\": {\"events\": [{\"time\": 0},\n"
        "                        {\"actions\": \"Shake\"}]}}},\n"
        "  \"children\": [\n"
        "    {\"name\": \"Lid\", \"rect\": {\"at\": [0, 1]}},\n"
        "    {\"name\": \"Box\",\n"
        "     \"children\": [{\"name\": \"Inside\",\n"
        "                   \"Sample\": {\"count\": 3}}]}]\n"
        "}\n";
    const std::vector<std::tuple<std::optional<std::string>, std::string, std::string, int>> places = {
        {"Chest", "", "states.open.events[1].actions", 6},
        {"Chest", "", "states.open.events[1].actions[0]", 6},
        {"Chest", "", "", 2},
        {"Chest", "Animator", "", 4},
        {"Chest/Lid", "", "rect.at", 8},
        {"Chest/Box/Inside", "", "count", 11},
        {"Chest/Box/Inside", "Sample", "", 11},
        {"Chest/Box/Inside", "", "", 10},
        // What the text does not give is looked for as near as it can be: an object that it inherits, a child that
        // changes a deeper descendant, a field of a component that it does not write.
        {"Chest/Box/Elsewhere", "", "", 9},
        {"Chest/Frame/Box/Inside", "", "count", 11},
        {"Chest/Lid", "", "Image.sprite", 8},
        {"Chest", "", "count", 2},
        {std::nullopt, "", "children[1].name", 9},
        {std::nullopt, "", "nothing", 0},
    };
    for (const auto& [object, component, field, line] : places) {
        EXPECT_EQ(FindLine(text, object, component, field, false), line) << object.value_or("") << " " << field;
    }
    // With true, the path starts at a name in the "objects" list. In the calls above, its first
    // part stands for the whole text, which does not hold the name "Chest".
    EXPECT_EQ(FindLine("{\"objects\": [\n {\"name\": \"Screen\", \"children\": [\n  {\"name\": \"Title\"}]}]}",
                       "Screen/Title", "", "", true),
              3);
}

// The sentences are written from the records: these are joined by what they hold, never by their words.
TEST(ProblemRecords, AreJoinedByTheirFieldsAndFollowOnsAreLeftOut) {
    // The defaults describe a name looked up in one place for all content, where the same wrong
    // name is one mistake however many files use it. With isLocal set, each record keeps a line of
    // its own.
    const auto missing = [](std::string file, std::string noun, std::string name, bool isLocal = false) {
        return Problem{.kind = ProblemKind::MISSING_NAME,
                       .file = std::move(file),
                       .object = "Root",
                       .field = "sound",
                       .noun = std::move(noun),
                       .name = std::move(name),
                       .isLocal = isLocal};
    };
    std::vector<Problem> problems;
    // Five records for one line: three places are written out and the other two become "and 2
    // more".
    for (const char* file : {"a.json", "b.json", "c.json", "d.json", "e.json"}) {
        problems.push_back(missing(file, "sound group", "Swosh"));
    }
    // Looked up around each place, so each is a mistake of its own.
    problems.push_back(missing("a.json", "object", "Lid", true));
    problems.push_back(missing("b.json", "object", "Lid", true));
    // A mistake of one file, met again where two others extend it, one of them with other words for the type that
    // met it.
    Problem field{.kind = ProblemKind::MISREAD,
                  .file = "templates/_Base.json",
                  .object = "_Base",
                  .field = "cuont",
                  .noun = "field",
                  .name = "cuont",
                  .detail = "Sample has no such field"};
    // Stands for the base itself. The two copies below keep its file and differ in shownIn, which
    // is how they are joined to it although One has other words. Two of the three records say
    // "Sample", so the line does.
    problems.push_back(field);
    for (const char* file : {"templates/One.json", "templates/Two.json"}) {
        Problem shown = field;
        shown.shownIn = file;
        // The line has the words that most of its records have.
        if (shown.shownIn == "templates/One.json") shown.detail = "SpecialSample has no such field";
        problems.push_back(shown);
    }
    // A skeleton's mistake that those extending it inherit.
    Problem bone{.kind = ProblemKind::MISREAD,
                 .file = "skeletons/base.json",
                 .field = "bones.arm.bend",
                 .detail = "expected a number"};
    problems.push_back(bone);
    for (const char* file : {"skeletons/x.json", "skeletons/y.json"}) {
        Problem inherited = bone;
        inherited.file = file;
        // Here the record's file is the one that inherits, and its bases are listed from the
        // nearest on. The mistake is joined to skeletons/base.json, which has the same one; middle
        // has no record and is not counted among the 2 files.
        inherited.inBases = {{"skeletons/middle.json", std::nullopt}, {"skeletons/base.json", std::nullopt}};
        problems.push_back(inherited);
    }
    // Follows from another mistake, so it must give no line at all.
    Problem followOn{.file = "f.json", .detail = "the list cannot be used", .isFollowOn = true};
    problems.push_back(followOn);

    // Fourteen records become five lines: five for the sound, one for each Lid, three for the
    // template field, three for the bone, and none for the follow-on. The lines stand in the order
    // of their first records.
    EXPECT_THAT(
        Problems::Say(problems),
        ElementsAre(
            "there is no sound group \"Swosh\", named in 5 places: a.json: Root: sound; b.json: Root: sound; c.json: "
            "Root: sound and 2 more",
            "a.json: Root: sound: there is no object \"Lid\"", "b.json: Root: sound: there is no object \"Lid\"",
            "templates/_Base.json: _Base: cuont: Sample has no such field, and in 2 files that extend it: "
            "templates/One.json; templates/Two.json",
            "skeletons/base.json: bones.arm.bend: expected a number, and in 2 files that extend it: skeletons/x.json; "
            "skeletons/y.json"));
}

// A mistake in what a base template gives an action is one line, in the base, whether the base is checked alone or
// only as a part of those that extend it, and although the action's target is found only in those.
TEST_F(ContentTest, AnActionsArgumentThatTemplatesInheritIsReportedOnceInTheirBase) {
    // The first action has the wrong argument and the second a right one, so the line must name
    // actions[0]. Counter exists just in the templates that extend the base.
    for (const char* base : {"_Adder", "Adder"}) {
        Write(base, R"({"Sample": {"actions": [{"call": "Sample.Add", "target": "Counter", "argument": "five"},
                                               {"call": "Sample.Add", "target": "Counter", "argument": 5}]}})");
        for (const char* use : {"One", "Two"}) {
            // Gives _AdderOne, _AdderTwo, AdderOne and AdderTwo. The doubled braces are fmt's way
            // to write single ones.
            Write(base + std::string(use),
                  fmt::format(R"({{"extends": "{}", "children": [{{"name": "Counter", "Sample": {{}}}}]}})", base));
        }
    }

    // "and in 2 files" says that Adder fails by itself as well, while "in 2 files" says that
    // _Adder was met through the others alone. That Adder finds no Counter when checked alone
    // gives no line. The lines come sorted by file and not as written: "A" stands before "_" in
    // byte order.
    EXPECT_THAT(Problems::FindAll(),
                ElementsAre("templates/Adder.json:1: Adder: actions[0].argument: expected a whole number, and in 2 "
                            "files that extend it: templates/AdderOne.json; templates/AdderTwo.json",
                            "templates/_Adder.json:1: _Adder: actions[0].argument: expected a whole number, in 2 files "
                            "that extend it: templates/_AdderOne.json; templates/_AdderTwo.json"));
}

// The animator that an action calls may be read after the action, as a child is read after its parent.
TEST_F(ContentTest, AnActionsArgumentIsLookedUpInTheAnimatorThatItCalls) {
    // The percent sign marks where the state's name goes, and must stay the only one in the text,
    // as the first is the one replaced.
    const std::string panel =
        R"({"Sample": {"actions": {"call": "Animator.SetTrigger", "target": "Lid", "argument": "%"}},
                                  "children": [{"name": "Lid", "Animator": {"states": {"Rest": {}, "Shake": {}}}}]})";
    // Shaking names a state that Lid has and must stay silent; Shaken differs by one letter. The
    // replacement is made in a copy, so panel keeps its mark for the second round.
    for (const auto& [name, state] : {std::pair{"Shaking", "Shake"}, {"Shaken", "Shak"}}) {
        Write(name, std::string(panel).replace(panel.find('%'), 1, state));
    }

    EXPECT_THAT(
        Problems::FindAll(),
        testing::ElementsAre(HasSubstr("Shaken.json:1: Shaken: actions.argument: its target has no state \"Shak\"")));
}

// A row gives its children its height and a column its width, and a text is held to the room that it is given so.
TEST_F(ContentTest, AStretchingLayoutHoldsTheTextsOfItsChildrenToTheRoomItGivesThem) {
    // At its own 600 by 300 the label has room for its text in both languages. The tests below
    // change that room and nothing else about it.
    const std::string label =
        R"({"name": "Label", "rect": {"size": [600, 300]}, "Text": {"term": "to_battle", "size": 48}})";
    // The row is 10 high, so the label gets 600x10 and the text is too tall for it. The column
    // below is 10 wide and gives 10x300.
    Write("Row", R"({"rect": {"size": [600, 10]}, "RowLayout": {"stretch": true}, "children": [)" + label + "]}");
    Write("Column", R"({"rect": {"size": [10, 300]}, "ColumnLayout": {"stretch": true}, "children": [)" + label + "]}");
    // Without stretch the label keeps its own size, so it gives no line though its parent measures
    // 10 by 10.
    Write("Loose", R"({"rect": {"size": [10, 10]}, "RowLayout": {}, "children": [)" + label + "]}");

    // Builds the expected message, with the room as width by height after the layout has set it.
    // It names the label by its path from the template's root.
    const auto fails = [](const std::string& widget, const std::string& room, const std::string& language) {
        return HasSubstr(
            fmt::format("templates/{0}.json:1: {0}/Label: Text: the {1} text of \"to_battle\" does not fit "
                        "{0}/Label ({2})",
                        widget, language, room));
    };
    // Each text is measured in both languages, so two labels that fail give four lines. Their
    // order does not matter here.
    EXPECT_THAT(Problems::FindAll(), testing::UnorderedElementsAre(fails("Row", "600x10", "English"),
                                                                   fails("Row", "600x10", "Chinese (Simplified)"),
                                                                   fails("Column", "10x300", "English"),
                                                                   fails("Column", "10x300", "Chinese (Simplified)")));
}

}  // namespace
