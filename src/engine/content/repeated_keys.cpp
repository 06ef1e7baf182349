/*
 * Works on the raw text of content files, where line numbers and repeated keys can still be seen,
 * and turns a place or a fault into a line and a plain sentence. A check registered at static
 * initialisation reads each listed file and reports keys given twice in one object. Parse faults
 * are worded from the character at the fault and the last one before it outside strings and
 * comments. To find the line of a field, a small reader builds a tree of nodes with line numbers,
 * and a path of objects, then a component, then a field is followed down it as far as the text
 * goes. The scans share no state between calls.
 */
#include "engine/content/repeated_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <tuple>
#include <unordered_set>

#include "engine/content/problems.h"
#include "engine/content/value.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

/// An object or a list that has been opened and not yet closed.
struct Open {
    // Decides what a comma means: in an object it makes the next string a key, in a list it does
    // not.
    bool isObject;
    /// The next string of an object is a key: after its "{" and after each ",".
    bool isKeyNext;
    // These are views into the scanned text, which must outlive the scan. Keys are compared as
    // written, so an escaped spelling of a letter counts as different from the letter itself.
    std::unordered_set<std::string_view> keys;
};

// Every file of content, whoever reads it, since a key given twice is a mistake wherever it stands.
[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const std::string& name : ListContent("")) {
        const std::string file = name + ".json";
        // Opening at the end lets `tellg` give the size. Binary mode keeps line ends as they are,
        // so that size matches the bytes read.
        std::ifstream stream(Paths::content / file, std::ios::binary | std::ios::ate);
        // For a file that cannot be opened `tellg` gives -1, which becomes a size of 0. The text
        // is then empty and yields no repeated keys.
        std::string text(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
        stream.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
        for (const auto& [line, key] : FindRepeatedKeys(text)) {
            problems.Add(Problem{.kind = ProblemKind::REPEATED_KEY,
                                 .file = file,
                                 .line = line,
                                 .name = key,
                                 .detail = fmt::format("\"{}\" is given twice in one object", key)});
        }
    }
});

/// Walks a text as the parser would, skipping strings and comments, and tells of each character that stands outside
/// them: its place, and how deep in objects and lists it is.
template <class Visit>
void WalkOutsideStrings(std::string_view text, std::size_t end, const Visit& visit) {
    // The end limits where a token may start, not where it stops: a string that begins before it
    // is scanned to its closing quote and visited whole. `DescribeParseFault` needs this to tell
    // that a fault lies inside a string.
    end = std::min(end, text.size());
    std::size_t depth = 0;
    for (std::size_t at = 0; at < end;) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("//")) {
            // The line break itself is left for the next round, which passes over it as white
            // space. Without one, the comment runs to the end of the text.
            at = std::min(text.find('\n', at), text.size());
        } else if (rest.starts_with("/*")) {
            const std::size_t close = text.find("*/", at + 2);
            at = close == text.npos ? text.size() : close + 2;
        } else if (rest[0] == '"') {
            // A backslash takes the next character with it, so an escaped quote does not close the
            // string. That step can pass the end of the text, hence the `min` below.
            std::size_t close = at + 1;
            while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
            // The view points into the text, so its `data()` is not null even for an empty string.
            // Other characters are visited with a default view, whose `data()` is null, and
            // visitors tell the two apart by that.
            visit(at, depth, text.substr(at + 1, std::min(close, text.size()) - at - 1));
            at = close + 1;
        } else {
            // A closing bracket lowers the depth before the visit and an opening one raises it
            // after, so both are seen at the depth of what encloses them. In {"a":[1]} the braces
            // are at 0, the key and the square brackets at 1, and the number at 2. An unmatched
            // closing bracket leaves the depth at 0, since the unsigned count would otherwise
            // wrap.
            if (rest[0] == '}' || rest[0] == ']') depth -= depth > 0;
            if (!std::isspace(static_cast<unsigned char>(rest[0]))) visit(at, depth, std::string_view());
            if (rest[0] == '{' || rest[0] == '[') ++depth;
            ++at;
        }
    }
}

int LineAt(std::string_view text, std::size_t at) {
    // Lines count from 1, and a line break belongs to the line that it ends. A place past the end
    // gives the last line.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

}  // namespace

// Makes one pass with a stack of open brackets, each object having its own set of keys, so the
// same key in a nested object is no repeat. A key given three times is reported twice, at its
// second and third places.
std::vector<RepeatedKey> FindRepeatedKeys(std::string_view text) {
    std::vector<RepeatedKey> repeated;
    std::vector<Open> open;
    int line = 1;
    // Each move forward goes through here, so that `line` stays the line of `at` without counting
    // from the start again. A search that found nothing passes `npos`, which is cut to the end of
    // the text.
    const auto skipTo = [&text, &line](std::size_t from, std::size_t to) {
        to = std::min(to, text.size());
        line += static_cast<int>(std::count(text.begin() + from, text.begin() + to, '\n'));
        return to;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("//")) {
            at = skipTo(at, text.find('\n', at));
        } else if (rest.starts_with("/*")) {
            const std::size_t end = text.find("*/", at + 2);
            at = skipTo(at, end == text.npos ? end : end + 2);
        } else if (rest[0] == '"') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            const std::string_view string = text.substr(at + 1, std::min(end, text.size()) - at - 1);
            // In {"a": "b", "a": 1} the first "a" is stored and clears the flag, so "b" is passed
            // over as a value. The comma sets the flag again, and the second "a" fails to insert
            // and is reported.
            if (!open.empty() && open.back().isKeyNext) {
                open.back().isKeyNext = false;
                if (!open.back().keys.insert(string).second) repeated.push_back({line, std::string(string)});
            }
            // Moves on after the key has been noted, so that the line reported is that of its
            // opening quote.
            at = skipTo(at, end + 1);
        } else {
            switch (rest[0]) {
                case '{': open.push_back({true, true, {}}); break;
                case '[': open.push_back({false, false, {}}); break;
                case '}':
                case ']':
                    if (!open.empty()) open.pop_back();
                    break;
                case ',':
                    if (!open.empty()) open.back().isKeyNext = open.back().isObject;
                    break;
                default: break;
            }
            at = skipTo(at, at + 1);
        }
    }
    return repeated;
}

// Walks up to the fault to learn what stands before it, then tries the explanations in order.
// Narrow cases come before the general ones that would also match, so the order of the tests
// matters.
ParseFault DescribeParseFault(std::string_view text, std::size_t at) {
    // The parser counts the byte that it could not take.
    std::size_t fault = at > 0 ? at - 1 : 0;
    // What stands last before the fault, outside strings and comments, and whether the fault is inside a string.
    char before = 0;
    // `stringStart` stays `npos` unless the last thing visited is a string that reaches the fault.
    // `depthAfter` is the depth just after the last thing visited.
    std::size_t stringStart = text.npos, depthAfter = 0;
    WalkOutsideStrings(text, fault, [&](std::size_t place, std::size_t depth, std::string_view string) {
        before = text[place];
        // An opening bracket is visited at the depth outside it, so one is added to get the depth
        // that holds after it.
        depthAfter = depth + (!string.data() && (before == '{' || before == '['));
        // `place + string.size() + 1` is the index of the closing quote, or the end of the text
        // when there is none. A fault beyond it lies outside the string.
        stringStart = string.data() && place + string.size() + 1 >= fault ? place : text.npos;
    });
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {1, "the file is empty"};
    // A fault on the closing quote means that the string itself is complete, so the rules for what
    // stands outside strings apply. For ["a" "b"] with `at` 8, the fault is index 7, the quote
    // that ends "b", and the answer is a missing comma.
    if (stringStart != text.npos && (fault >= text.size() || text[fault] != '"')) {
        // An unclosed string swallows the rest of the text, so the line where it opens says more
        // than the last line does.
        if (fault >= text.size()) return {LineAt(text, stringStart), "a text has no closing quote"};
        const unsigned char inside = static_cast<unsigned char>(text[fault]);
        // The fault may be on the backslash or on the character after it, so both places are
        // looked at.
        if (inside == '\\' || (fault > 0 && text[fault - 1] == '\\'))
            return {LineAt(text, fault), "a text has a backslash that does not start an escape such as \\n"};
        if (inside < 0x20)
            return {LineAt(text, fault),
                    "a text runs over a line break or another control character, which it "
                    "must write as an escape such as \\n"};
        return {LineAt(text, fault), "a text holds something that is not UTF-8"};
    }
    if (fault >= text.size()) {
        // Trailing blank lines are passed over, so that the line given is the last one with
        // something on it. The search cannot fail here, since a blank text has returned above.
        const std::size_t last = text.find_last_not_of(" \t\r\n");
        return {LineAt(text, last), "the text ends before every \"{\" and \"[\" in it is closed"};
    }
    const char here = text[fault];
    const int line = LineAt(text, fault);
    // Depth 0 with something already visited means that the outermost value has closed: in "{} x"
    // the x is said to follow the "}".
    if (depthAfter == 0 && fault > first && before != 0)
        return {line, fmt::format("\"{}\" follows the end of the outermost \"{}\"", here, before)};
    // Must come before the test for any comma or closing bracket below, which would otherwise
    // answer for [1,] with a vaguer sentence.
    if ((here == '}' || here == ']') && before == ',')
        return {line, fmt::format("a comma is followed by \"{}\"", here)};
    if (here == ',' && before == ',') return {line, "two commas follow one another"};
    if (here == ',' && (before == '{' || before == '[')) return {line, fmt::format("a comma follows \"{}\"", before)};
    if (here == ',' || here == '}' || here == ']') {
        if (before == ':') return {line, fmt::format("a key has no value before \"{}\"", here)};
        return {line, fmt::format("\"{}\" stands where it closes nothing", here)};
    }
    if (here == ':') return {line, "a colon stands where no key is"};
    // Judges by one character whether a value has just ended: a quote, a closing bracket, or the
    // last letter or digit of a word or number. For "[1 {" with `at` 4, the 1 stands before the
    // "{", so a comma is missing.
    const bool isValueBefore =
        before == '"' || before == '}' || before == ']' || std::isalnum(static_cast<unsigned char>(before));
    if (isValueBefore && (here == '"' || here == '{' || here == '[' || std::isalnum(static_cast<unsigned char>(here))))
        return {line, "a comma is missing between two members"};
    if (std::isalpha(static_cast<unsigned char>(here)) && (before == '{' || before == ','))
        return {line, "a key is not in double quotes"};
    if (std::isalpha(static_cast<unsigned char>(here)))
        return {line,
                "a word stands where a value should: a text is written in double quotes, and true, false and "
                "null in small letters"};
    if (fault == first) return {line, "the text does not begin with \"{\" or \"[\""};
    if (here == '/') return {line, "a comment is not closed"};
    return {line, fmt::format("\"{}\" cannot stand here", here)};
}

std::vector<std::string> FindTopKeys(std::string_view text) {
    std::vector<std::string> keys;
    char before = '{';
    WalkOutsideStrings(text, text.size(), [&](std::size_t place, std::size_t depth, std::string_view string) {
        // A string at depth 1 is a key when it follows "{" or a comma, and a value when it follows
        // a colon. {"a": "b", "c": [1]} gives a and c.
        if (depth == 1 && string.data() && (before == '{' || before == ',')) keys.emplace_back(string);
        // Runs after the test above, which needs the character before this one. Characters deeper
        // than 1 are left out, so the contents of nested values do not disturb it.
        if (depth == 1 || (depth == 0 && text[place] == '{')) before = text[place];
    });
    return keys;
}

namespace {

/// A value of a text, and the line where it is given: for a member, the line of its key.
struct Node {
    int line = 0;
    // Both stay false for a string, a number or a word; of these, just a string fills `text`.
    bool isObject = false, isList = false;
    /// A string's text, as it is written.
    std::string text;
    // Kept in the order of the text, repeated keys included; `Member` answers with the first of
    // them.
    std::vector<std::pair<std::string, Node>> members;
    std::vector<Node> elements;

    // The pointer is into this node's own members, so it holds as long as the tree does. A node
    // that is not an object has no members and gives null.
    const Node* Member(std::string_view key) const {
        for (const auto& [name, value] : members) {
            if (name == key) return &value;
        }
        return nullptr;
    }
};

/// Reads a text that the parser has taken, with the lines of its values; comments are skipped as it skips them.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text(text) {}

    // Reads one value, calling itself for nested ones, and leaves `at` just past it. Numbers and
    // words are stepped over and keep nothing but their line.
    Node Read() {
        // Comes before the node is made, so that the line is that of the value's first character
        // and not of the blanks before it.
        Skip();
        Node node{line};
        if (at >= text.size()) return node;
        if (text[at] == '{') {
            node.isObject = true;
            ++at;
            for (Skip(); at < text.size() && text[at] != '}'; Skip()) {
                if (text[at] == ',') {
                    ++at;
                    continue;
                }
                // Taken before the key and value are read, since reading moves `line` on. A value
                // that opens on a line below its key is thus still reported at the key.
                const int keyLine = line;
                std::string key = String();
                Skip();
                if (at < text.size() && text[at] == ':') ++at;
                Node value = Read();
                value.line = keyLine;
                node.members.emplace_back(std::move(key), std::move(value));
            }
            ++at;
        } else if (text[at] == '[') {
            node.isList = true;
            ++at;
            for (Skip(); at < text.size() && text[at] != ']'; Skip()) {
                if (text[at] == ',') {
                    ++at;
                    continue;
                }
                node.elements.push_back(Read());
            }
            ++at;
        } else if (text[at] == '"') {
            node.text = String();
        } else {
            while (at < text.size() && std::string_view(",}] \t\r\n/").find(text[at]) == std::string_view::npos) ++at;
        }
        return node;
    }

private:
    void Skip() {
        while (at < text.size()) {
            const std::string_view rest = text.substr(at);
            std::size_t end = at;
            if (rest.starts_with("//")) {
                end = std::min(text.find('\n', at), text.size());
            } else if (rest.starts_with("/*")) {
                const std::size_t close = text.find("*/", at + 2);
                end = close == text.npos ? text.size() : close + 2;
            } else if (std::isspace(static_cast<unsigned char>(rest[0]))) {
                end = at + 1;
            } else {
                return;
            }
            // The line moves on here alone: strings, numbers and brackets hold no raw line break
            // in a text that the parser has taken.
            line += static_cast<int>(std::count(text.begin() + at, text.begin() + end, '\n'));
            at = end;
        }
    }

    /// The string at `at`, with its escapes left as they are written: keys of content need none.
    std::string String() {
        // Without an opening quote it answers with an empty string and does not move.
        if (at >= text.size() || text[at] != '"') return {};
        std::size_t end = at + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        std::string string(text.substr(at + 1, std::min(end, text.size()) - at - 1));
        at = std::min(end + 1, text.size());
        return string;
    }

    std::string_view text;
    std::size_t at = 0;
    int line = 1;
};

/// The steps of a field path: keys, and indices written "[1]".
std::vector<std::string> Steps(std::string_view field) {
    std::vector<std::string> steps;
    std::string step;
    for (const char c : field) {
        if (c == '.' || c == '[' || c == ']') {
            if (!step.empty()) steps.push_back(std::exchange(step, {}));
            // The opening bracket stays on the step to mark it as an index, while the closing one
            // is dropped: "levels[0].name" becomes "levels", "[0" and "name".
            if (c == '[') step = "[";
            continue;
        }
        step += c;
    }
    if (!step.empty()) steps.push_back(step);
    return steps;
}

/// Follows the steps from a node as far as the text gives them: how many, and the node reached.
std::pair<std::size_t, const Node*> Follow(const Node& from, const std::vector<std::string>& steps) {
    const Node* node = &from;
    std::size_t taken = 0;
    for (; taken < steps.size(); ++taken) {
        const std::string& step = steps[taken];
        const Node* next = nullptr;
        if (step.starts_with('[') && node->isList) {
            // Skips the bracket and reads the digits after it. An index past the end of the list
            // leaves `next` null, which ends the walk.
            const std::size_t index = std::strtoul(step.c_str() + 1, nullptr, 10);
            if (index < node->elements.size()) next = &node->elements[index];
        } else if (!step.starts_with('[') && node->isObject) {
            next = node->Member(step);
        } else if (step.starts_with('[') && !node->isList && step == "[0]") {
            // A single action, or name, stands for a list of one.
            continue;
        }
        // Stops at the last node that the text gives, so a caller still gets a nearby line: of the
        // steps a and b, with just a present, it returns 1 and the node of a.
        if (!next) break;
        node = next;
    }
    return {taken, node};
}

// Accepts null, so that the result of a failed `Member` can be passed straight in. Among children
// with the same name the first wins.
const Node* Child(const Node* list, std::string_view name) {
    if (!list || !list->isList) return nullptr;
    for (const Node& child : list->elements) {
        const Node* own = child.Member("name");
        if (own && own->text == name) return &child;
    }
    return nullptr;
}

}  // namespace

// Narrows from the root to the object, then to the component, then along the field, and answers
// with the line of the deepest point reached. 0 means that no line could be told.
int FindLine(std::string_view text, const std::optional<std::string>& object, std::string_view component,
             std::string_view field, bool isScene) {
    if (text.find_first_not_of(" \t\r\n") == text.npos) return 0;
    const Node root = LineReader(text).Read();
    // Points into `root`, which must stay alive and unchanged until the line has been read.
    const Node* found = &root;
    if (object) {
        std::vector<std::string_view> names;
        // Splits at slashes and drops empty parts. For "A/B" the second part ends at the size, 3,
        // and `from` becomes 4, which ends the loop.
        for (std::size_t from = 0; from <= object->size();) {
            const std::size_t slash = std::min(object->find('/', from), object->size());
            if (slash > from) names.push_back(std::string_view(*object).substr(from, slash - from));
            from = slash + 1;
        }
        // A template's path starts with its own name; a scene's, with one of its objects.
        const Node* children = isScene ? root.Member("objects") : root.Member("children");
        // A name that the text does not give is of an object that it inherits, between those that it gives: a child
        // changes the nearest descendant so named.
        for (std::size_t i = isScene ? 0 : 1; i < names.size(); ++i) {
            // When a name is not found, both `found` and `children` stay, so the next name is
            // looked for in the same list. For the template path Tank/Hull/Gun, where the text
            // lists just Gun, Hull is passed over and Gun is found.
            if (const Node* child = Child(children, names[i])) {
                found = child;
                children = child->Member("children");
            }
        }
    }
    // If the text does not give the component, the search goes on from the object itself.
    if (const Node* own = component.empty() ? nullptr : found->Member(component)) found = own;
    const std::vector<std::string> steps = Steps(field);
    // Without a field the answer is the object or component found; the bare root of a file with no
    // object named gives 0, as no particular line is meant.
    if (steps.empty()) return found == &root && !object ? 0 : found->line;
    // The field of a component is below the component's key, which the path leaves out.
    auto [taken, reached] = Follow(*found, steps);
    for (const auto& [key, member] : found->members) {
        const bool isComponent = !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
        // Component keys are told by their capital first letter. Once the whole path has been
        // followed, the remaining members cannot do better and are skipped.
        if (!isComponent || !member.isObject || taken == steps.size()) continue;
        const auto [more, deeper] = Follow(member, steps);
        // Needs strictly more steps, so on a tie the object's own field, or the earlier component,
        // is kept.
        if (more > taken) std::tie(taken, reached) = std::pair{more, deeper};
    }
    // No step of the field is in the text, which happens when it is inherited or missing, so the
    // line falls back to the object when one was named.
    if (taken == 0) return object ? found->line : 0;
    return reached->line;
}

}  // namespace engine
