/*
 * Checks the attribute values, style declarations and style sheets of an SVG element tree, and
 * gathers a sentence for each value that breaks its grammar. FaultyValues starts CheckElement at
 * the root; it goes down the tree, picks a Grammar by element and attribute name, and hands the
 * value to ValueFault, which turns to the reader for the grammar's kind. Several readers walk the
 * text with a Scanner. A Fault comes back as the tail of a sentence, and the caller puts the
 * element, its line, the attribute and the value before it. The walk goes on after a fault, so one
 * pass can report many.
 */
#include "values.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace bake {
namespace {

// A fixed set that no locale can change. Unlike std::isspace it leaves out the vertical tab, so
// that character counts as content and makes a value faulty.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes outside ASCII.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The result is a view into the same characters, so it lives no longer than the text behind it.
// Text of nothing but spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// Text on one line, cut short when it is long.
std::string OneLine(std::string_view text) {
    // Counts the three dots as well: a line of 60 characters stays whole, while one of 61 keeps
    // its first 57 and gains the dots.
    constexpr std::size_t LONGEST = 60;
    std::string line;
    // Trimming first matters for more than looks: it makes the first character a non-space, so
    // `line` already holds something when `line.back()` is asked for. A run of spaces or line
    // breaks then shrinks to one space.
    for (const char c : Trimmed(text)) {
        if (!IsSpace(c)) {
            line += c;
        } else if (line.back() != ' ') {
            line += ' ';
        }
    }
    return line.size() <= LONGEST ? line : line.substr(0, LONGEST - 3) + "...";
}

/// A value as a message shows it.
std::string Shown(std::string_view value) {
    return '"' + OneLine(value) + '"';
}

// NOTHING means that no number begins here, BROKEN that one begins but is malformed. In both cases
// the scanner stands where it stood before the attempt, so a message can quote the text from
// there.
enum class Read { NOTHING, WHOLE, BROKEN };

/// Reads a value from the left. Each reader takes what it accepts and leaves the rest.
class Scanner {
public:
    // Keeps a view and no copy, so the text must outlive the scanner and any Word taken from it.
    explicit Scanner(std::string_view text) : text(text) {}

    bool AtEnd() const { return at == text.size(); }
    // The zero at the end matches no character that the readers ask for, so Take and the
    // comparisons in Number simply fail there and need no test of their own for the end.
    char Next() const { return AtEnd() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Next() != c) return false;
        ++at;
        return true;
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text[at])) ++at;
    }
    /// Spaces with at most one comma among them.
    void SkipSeparator() {
        // In `1 , 2` this passes both spaces and the comma. In `1,,2` it stops at the second
        // comma, which the next reader then refuses. It also accepts no separator at all, since
        // `1-2` and `1.5.5` are valid runs of two numbers.
        SkipSpace();
        if (Take(',')) SkipSpace();
    }
    // Compares the next characters and no more: it would take `none` from the front of `nonesuch`,
    // so the caller must look at what follows. On a mismatch nothing is consumed.
    bool TakeWord(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    /// A number as the renderer reads one: `-1`, `.5`, `1.5` or `1e-3`; `1.5.5` is two numbers. Path data may also
    /// end a number in a point, as `1.` (`PATH`); elsewhere that is broken. After a length, an `e` that starts no
    /// exponent is left for a unit such as `em` (`UNIT`).
    enum Context { PLAIN, PATH, UNIT };
    // Takes a sign, digits, a point with digits, and an exponent, in that order, and moves past as
    // much as forms one number. For `1.5.5` it stops before the second point, and a second call
    // reads `.5`. It checks the form alone; NumberList turns the characters into a value.
    Read Number(Context context = PLAIN) {
        const std::size_t start = at;
        if (Next() == '+' || Next() == '-') ++at;
        bool digits = TakeDigits();
        if (Take('.')) {
            // Digits must follow the point, so `1.` is broken, unless the context is PATH and
            // digits came before it. A lone `.` is broken in any context.
            if (!TakeDigits() && !(digits && context == PATH)) return Broken(start);
            digits = true;
        }
        // With no digits, an unmoved position means that nothing like a number was here. If a sign
        // was passed, as in `-x`, a number was begun and is broken.
        if (!digits) return at == start ? Read::NOTHING : Broken(start);
        if (Next() == 'e' || Next() == 'E') {
            // Remembers the `e` so that it can be given back. In `2em` no digit follows the `e`:
            // with UNIT the number ends as `2` and `em` is left for Word, while in the other
            // contexts the whole number is broken.
            const std::size_t mark = at++;
            if (Next() == '+' || Next() == '-') ++at;
            if (!TakeDigits()) {
                at = mark;
                if (context != UNIT) return Broken(start);
            }
        }
        return Read::WHOLE;
    }

    /// Letters, digits and dashes: a keyword, a unit or the name of a function.
    std::string_view Word() {
        // May return an empty view, when the next character is none of these; callers test for
        // that. The position moves past the word, so Here must be called before it if a message is
        // to quote the word.
        const std::size_t start = at;
        while (!AtEnd() && (IsLetter(text[at]) || IsDigit(text[at]) || text[at] == '-')) ++at;
        return text.substr(start, at - start);
    }

    /// Where reading stopped, for a message: up to the next space, comma or bracket.
    std::string Here() const {
        // The character at the position is taken whatever it is, so that a stray comma or bracket
        // still shows up in the message. The excerpt holds at most 16 characters.
        if (AtEnd()) return "the end";
        std::size_t end = at + 1;
        while (end < text.size() && end < at + 16 && !IsSpace(text[end]) && text[end] != ',' && text[end] != ')') ++end;
        return '"' + std::string(text.substr(at, end - at)) + '"';
    }

    // Open to callers, who save it to look ahead and then step back, as PathFault and IsMeasure
    // do, or use it to cut out the characters just read, as NumberList does.
    std::size_t at = 0;

private:
    bool TakeDigits() {
        const std::size_t start = at;
        while (!AtEnd() && IsDigit(text[at])) ++at;
        return at > start;
    }
    // Steps back to where the number began, so that Here quotes the faulty number from its first
    // character and not from the point where reading failed.
    Read Broken(std::size_t start) {
        at = start;
        return Read::BROKEN;
    }

    std::string_view text;
};

/// Why the scanner cannot read a number where it stands.
std::string NumberWanted(const Scanner& scanner, Read read) {
    // Relies on the scanner still standing where Number left it after failing; moving it in
    // between would make the message quote the wrong place.
    return (read == Read::BROKEN ? "a number is broken at " : "a number is wanted at ") + scanner.Here();
}

/// What went wrong, as the end of a sentence that begins with the attribute and its value.
using Fault = std::optional<std::string>;

// Starts with a space because the caller puts the attribute and the quoted value directly before
// it. An empty `why` drops the colon too, so the result of ReferenceWanted can be passed on
// unchecked.
Fault NotA(const std::string& what, const std::string& why = "") {
    return " is not " + what + (why.empty() ? "" : ": " + why);
}

// Path data -------------------------------------------------------------------------------------------------------

/// The numbers that each command takes. An arc's fourth and fifth are flags.
std::size_t ArgumentsOf(char command) {
    // Upper and lower case differ in absolute or relative coordinates, not in the count, so they
    // share a case. Z falls to the default of 0.
    switch (std::tolower(command)) {
        case 'm':
        case 'l':
        case 't': return 2;
        case 'h':
        case 'v': return 1;
        case 'c': return 6;
        case 's':
        case 'q': return 4;
        case 'a': return 7;
        default: return 0;
    }
}

// Reads one command's set of numbers in each turn of the loop and stops at the first fault.
// `command` outlives the turn, which is how a set without a letter is understood: in `M0 0 5 5 9
// 9` the second and third sets are read as lines. Empty data has no fault.
Fault PathFault(std::string_view data) {
    const auto fault = [](const std::string& why) { return NotA("path data", why); };
    Scanner scanner(data);
    char command = 0;
    for (scanner.SkipSpace(); !scanner.AtEnd(); scanner.SkipSpace()) {
        const char next = scanner.Next();
        if (IsLetter(next)) {
            if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", next)) {
                return fault("there is no command \"" + std::string(1, next) + '"');
            }
            // `command` is still 0 only before the first letter, so this test concerns the start
            // of the data alone.
            if (!command && next != 'M' && next != 'm') return fault("it must begin with M or m");
            command = next;
            scanner.Take(next);
            // Z takes no numbers, so the loop goes straight on to look for the next letter. As
            // `command` stays Z, a number that follows has nothing to belong to and is reported by
            // the branch below.
            if (command == 'Z' || command == 'z') continue;
        } else if (!command || command == 'Z' || command == 'z') {
            return fault("a command is wanted at " + scanner.Here());
        }
        // A command's numbers may repeat without the letter; after a move they draw lines.
        for (std::size_t i = 0; i < ArgumentsOf(command); ++i) {
            // No comma may stand between the letter and its first number, so `M,0 0` is faulty;
            // from the second number on, one comma is allowed.
            i > 0 ? scanner.SkipSeparator() : scanner.SkipSpace();
            if (command == 'A' || command == 'a') {
                // Flags are read as single characters, since they may be written without anything
                // between them. In `a5 5 0 01 9 9` the `01` is two flags, 0 and then 1; Number
                // would swallow both as one number and leave the arc one argument short.
                if (i == 3 || i == 4) {
                    if (!scanner.Take('0') && !scanner.Take('1')) {
                        return fault("a flag 0 or 1 is wanted at " + scanner.Here());
                    }
                    continue;
                }
            }
            if (const Read read = scanner.Number(Scanner::PATH); read != Read::WHOLE) {
                return fault(NumberWanted(scanner, read));
            }
        }
        // Changed only after the move's own pair has been read, and case by case, so that the
        // lines that follow stay absolute after M and relative after m.
        if (command == 'M') command = 'L';
        if (command == 'm') command = 'l';
        // A comma may part two sets of numbers, but not a set from the next command.
        scanner.SkipSpace();
        // A comma here promises another set, so a number must follow: `M0 0,5 5` passes, `M0 0,L5
        // 5` and a comma at the very end do not. Every command that reaches this point starts its
        // set with a number, arcs included.
        if (scanner.Take(',')) {
            scanner.SkipSpace();
            const std::size_t next = scanner.at;
            if (const Read read = scanner.Number(Scanner::PATH); read != Read::WHOLE) {
                return fault(NumberWanted(scanner, read));
            }
            // The number was read just to see that it is there. Stepping back lets the next turn
            // read it again as the first of its set.
            scanner.at = next;
        }
    }
    return std::nullopt;
}

// Numbers -----------------------------------------------------------------------------------------------------------

/// Numbers parted by spaces or commas, `least` to `most` of them, and an even count where `pairs` asks.
Fault NumbersFault(std::string_view text, std::size_t least, std::size_t most, const std::string& what,
                   bool pairs = false) {
    // The separator is skipped before a number and not after it, so a comma at the end, as in
    // `1,2,`, leads to a failed read and is reported. A comma at the start is refused as well,
    // because the first number gets no separator.
    Scanner scanner(text);
    std::size_t count = 0;
    scanner.SkipSpace();
    while (!scanner.AtEnd()) {
        if (count > 0) scanner.SkipSeparator();
        if (const Read read = scanner.Number(); read != Read::WHOLE) return NotA(what, NumberWanted(scanner, read));
        ++count;
        scanner.SkipSpace();
    }
    // The count is judged once all has been read. Empty text has a count of 0, which passes where
    // `least` is 0, as for a list of points, and fails where a single number is wanted.
    if (count < least || count > most || (pairs && count % 2 != 0)) return NotA(what);
    return std::nullopt;
}

// Refuses units and percentages, because whatever follows the number is read as a second one and
// fails: `2px` is reported at `px`.
Fault NumberFault(std::string_view text) {
    return NumbersFault(text, 1, 1, "a number");
}

using Words = std::vector<std::string_view>;

// Compares case and all. Callers that accept any case lower the word first, against lists written
// in lower case, or use IsKeyword.
bool IsOneOf(std::string_view word, const Words& words) {
    return std::ranges::find(words, word) != words.end();
}

/// A number followed by one of `units`, or by none.
bool IsMeasure(std::string_view text, const Words& units) {
    // UNIT lets `2em` be read as the number 2 and the unit `em`. Spaces around the value are
    // dropped, but one between number and unit is refused: in `2 px` the word is empty and the end
    // is not reached.
    Scanner scanner(Trimmed(text));
    if (scanner.Number(Scanner::UNIT) != Read::WHOLE) return false;
    const std::size_t at = scanner.at;
    // The percent sign is tried by itself because Word does not take it. If it is there but not
    // among `units`, the position goes back to it, the word comes out empty, and the test for the
    // end fails.
    if (scanner.Take('%') && IsOneOf("%", units)) return scanner.AtEnd();
    scanner.at = at;
    const std::string unit = LowerCase(scanner.Word());
    return scanner.AtEnd() && (unit.empty() || IsOneOf(unit, units));
}

bool IsLength(std::string_view text) {
    static const Words UNITS = {"px", "em", "ex", "in", "cm", "mm", "pt", "pc", "%"};
    return IsMeasure(text, UNITS);
}

/// Lengths parted by spaces or commas; none below 0 where `nonNegative` asks.
bool IsLengthList(std::string_view text, bool nonNegative = false) {
    // Cuts the text at spaces and commas and checks each piece as a length, which works because a
    // length holds neither. For `1,,2` the piece between the commas is empty, and an empty piece
    // is no length.
    Scanner scanner(text);
    scanner.SkipSpace();
    bool first = true;
    while (!scanner.AtEnd()) {
        if (!first) scanner.SkipSeparator();
        first = false;
        const std::size_t start = scanner.at;
        while (!scanner.AtEnd() && !IsSpace(scanner.Next()) && scanner.Next() != ',') ++scanner.at;
        const std::string_view length = text.substr(start, scanner.at - start);
        // Looks at the sign and not at the amount, so `-0` is refused too where `nonNegative` is
        // set.
        if (!IsLength(length) || (nonNegative && length.starts_with('-'))) return false;
        scanner.SkipSpace();
    }
    // `first` is still set when there was nothing to read, so an empty list is refused, unlike the
    // empty lists of numbers that NumbersFault can allow.
    return !first;
}

// Colours -----------------------------------------------------------------------------------------------------------

/// The colours that CSS names, and currentColor, each between spaces.
constexpr std::string_view NAMED_COLOURS =
    " "
    "aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet "
    "brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue "
    "darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta darkolivegreen darkorange "
    "darkorchid darkred darksalmon darkseagreen darkslateblue darkslategray darkslategrey darkturquoise "
    "darkviolet deeppink deepskyblue dimgray dimgrey dodgerblue firebrick floralwhite forestgreen "
    "fuchsia gainsboro ghostwhite gold goldenrod gray green greenyellow grey honeydew hotpink indianred "
    "indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon lightblue lightcoral lightcyan "
    "lightgoldenrodyellow lightgray lightgreen lightgrey lightpink lightsalmon lightseagreen "
    "lightskyblue lightslategray lightslategrey lightsteelblue lightyellow lime limegreen linen magenta "
    "maroon mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen mediumslateblue "
    "mediumspringgreen mediumturquoise mediumvioletred midnightblue mintcream mistyrose moccasin "
    "navajowhite navy oldlace olive olivedrab orange orangered orchid palegoldenrod palegreen "
    "paleturquoise palevioletred papayawhip peachpuff peru pink plum powderblue purple rebeccapurple red "
    "rosybrown royalblue saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue "
    "slategray slategrey snow springgreen steelblue tan teal thistle tomato transparent turquoise violet "
    "wheat white whitesmoke yellow yellowgreen "
    "currentcolor ";

/// The arguments of `rgb()` or `hsl()`: three, and perhaps an alpha, parted all by commas, or all by spaces with a
/// slash before the alpha. The three of `rgb()` are all numbers or all percentages; those of `hsl()` (with `hue`) are a
/// hue, perhaps an angle, and two percentages. The alpha is a number or a percentage.
bool IsColourArguments(std::string_view text, bool hue) {
    // The character after the first argument settles the style for the rest. With a comma there,
    // as in `255, 0, 0`, commas must follow throughout, and one before the alpha; without it, as
    // in `255 0 0 / 50%`, a comma later on is refused and the alpha needs a slash.
    Scanner scanner(Trimmed(text));
    bool percentages = false;
    const auto argument = [&](std::size_t index) {
        // UNIT keeps the `e` of an unknown unit out of the number, so that it reaches the test of
        // the unit below.
        if (scanner.Number(Scanner::UNIT) != Read::WHOLE) return false;
        const bool percentage = scanner.Take('%');
        const std::string unit = LowerCase(scanner.Word());
        // The alpha is apart from the rule that binds the first three: it may be a percentage
        // beside plain numbers, or a number beside percentages.
        if (index == 3) return unit.empty();
        if (hue && index == 0) {
            static const Words ANGLES = {"", "deg", "rad", "grad", "turn"};
            return !percentage && IsOneOf(unit, ANGLES);
        }
        // The first argument of `rgb()` sets what the next two must be: after `10%` they need a
        // percent sign, after `10` they must have none. With `hue` both must be percentages
        // whatever the first was, and `percentages` stays false.
        if (index == 0) percentages = percentage;
        return unit.empty() && percentage == (hue || percentages);
    };
    if (!argument(0)) return false;
    scanner.SkipSpace();
    const bool commas = scanner.Take(',');
    for (std::size_t index = 1; index < 4; ++index) {
        scanner.SkipSpace();
        if (index == 3) {
            // Three arguments are enough, under any of the function names: `rgba(1, 2, 3)` passes,
            // as does `rgb(1, 2, 3, 0.5)`.
            if (scanner.AtEnd()) return true;
            if (!scanner.Take(commas ? ',' : '/')) return false;
            scanner.SkipSpace();
        }
        if (!argument(index)) return false;
        scanner.SkipSpace();
        // The comma between the first two has been taken before the loop, and the one before the
        // alpha is taken at its turn, which leaves the one between the second and third to be
        // taken here.
        if (commas && index == 1 && !scanner.Take(',')) return false;
    }
    return scanner.AtEnd();
}

bool IsColour(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('#')) {
        const std::string_view digits = text.substr(1);
        const bool hexadecimal = std::ranges::all_of(digits, [](char c) { return std::isxdigit(c); });
        // Three or six digits give a colour, four or eight a colour with its alpha. The test of
        // the size also catches a lone `#`, for which all_of is true.
        return hexadecimal && (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8);
    }
    const std::string lower = LowerCase(text);
    // Looked for with a space on either side, so that a piece of a name does not count: `goldenro`
    // is not found. Text that has a space itself must be kept out first, or `red rosybrown`, two
    // neighbours in the list, would pass as one colour.
    if (!lower.empty() && lower.find(' ') == std::string::npos &&
        NAMED_COLOURS.find(' ' + lower + ' ') != std::string_view::npos) {
        return true;
    }
    // The opening bracket is part of each name, so `rgb(` does not match `rgba(`. As the text also
    // ends in `)`, it is at least one character longer than the name, and the length worked out
    // for the arguments cannot fall below 0.
    for (const std::string_view function : {"rgb(", "rgba(", "hsl(", "hsla("}) {
        if (lower.starts_with(function) && lower.ends_with(')')) {
            return IsColourArguments(
                std::string_view(lower).substr(function.size(), lower.size() - function.size() - 1),
                function[0] == 'h');
        }
    }
    return false;
}

/// Why a reference cannot be read, when `text` begins like one. The renderer would read `url( #id )` or `url("#id")` as
/// well, but the baker gathers what a drawing refers to by `url(#id)` alone, and would leave those out.
std::string ReferenceWanted(std::string_view text) {
    // Called once TakeReference has failed, to give a reason where the text was meant as a
    // reference. For other text it returns an empty string, which NotA leaves out of the message.
    return LowerCase(Trimmed(text)).starts_with("url(")
               ? "a reference must be written url(#id), with nothing else between the brackets"
               : "";
}

/// Reads `url(#id)` from the start of `text`, and leaves what follows it in `rest`.
bool TakeReference(std::string_view text, std::string_view& rest) {
    text = Trimmed(text);
    const auto close = text.find(')');
    // The id starts at 5, after `url(#`, so a bracket at 5 means an empty id. The comparison is
    // exact, so `URL(#a)` is refused.
    if (!text.starts_with("url(#") || close == std::string_view::npos || close == 5) return false;
    const std::string_view id = text.substr(5, close - 5);
    // Quotes, spaces and a further opening bracket would be part of the id as this function cuts
    // it, so they are refused here. `rest` is written on success alone.
    if (std::ranges::any_of(id, IsSpace) || id.find_first_of("\"'(") != std::string_view::npos) return false;
    rest = text.substr(close + 1);
    return true;
}

// Filters -----------------------------------------------------------------------------------------------------------

/// The end of the argument that opens at `open`, counting the brackets within.
std::size_t ClosingBracket(std::string_view text, std::size_t open) {
    // `open` must be the place of an opening bracket. From `drop-shadow(1px 2px rgb(0, 0, 0))`
    // with `open` at the first bracket, the depth goes to 2 at `rgb(` and back to 1, and the last
    // bracket is the one returned. Without a match the result is npos.
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return at;
    }
    return std::string_view::npos;
}

bool IsFilterFunction(const std::string& name, std::string_view argument) {
    if (argument.empty()) return name != "drop-shadow";
    // `name` comes in lower case and `argument` trimmed, as FilterFault prepares them, so a minus
    // sign can be looked for at the front.
    if (name == "blur") return IsLength(argument) && !argument.starts_with('-');
    if (name == "hue-rotate") return IsMeasure(argument, {"deg", "rad", "grad", "turn"});
    if (name == "drop-shadow") {
        // Two or three lengths, and perhaps a colour before or after them.
        std::size_t lengths = 0;
        std::size_t colours = 0;
        while (!argument.empty()) {
            std::size_t end = 0;
            while (end < argument.size() && !IsSpace(argument[end])) {
                // Jumps over whatever stands in brackets, so that the spaces in `rgb(0, 0, 0)` do
                // not split the colour. The jump lands on the closing bracket itself, and the next
                // step moves past it.
                end = argument[end] == '(' ? ClosingBracket(argument, end) : end + 1;
                if (end == std::string_view::npos) return false;
            }
            const std::string_view part = argument.substr(0, end);
            if (IsLength(part)) {
                // A colour may come before the first length or once two have been read; with one
                // length so far it is refused. How many there are of both is settled after the
                // loop.
                ++lengths;
            } else if (IsColour(part) && (lengths == 0 || lengths >= 2)) {
                ++colours;
            } else {
                return false;
            }
            argument = Trimmed(argument.substr(end));
        }
        return lengths >= 2 && lengths <= 3 && colours <= 1;
    }
    static const Words AMOUNTS = {"brightness", "contrast", "grayscale", "invert", "opacity", "saturate", "sepia"};
    // Amounts may be plain numbers or percentages, as `0.5` or `50%`, because IsMeasure always
    // allows a missing unit.
    return IsOneOf(name, AMOUNTS) && IsMeasure(argument, {"%"}) && !argument.starts_with('-');
}

/// `none`, or references to filters and filter functions, one after another.
Fault FilterFault(std::string_view text) {
    // Expects trimmed text, as ValueFault passes it.
    if (LowerCase(text) == "none") return std::nullopt;
    while (!text.empty()) {
        const auto open = text.find('(');
        // Each turn takes one item up to the bracket that closes it, counting nested ones, so a
        // colour function within a shadow does not end the item early. Text left over without a
        // pair of brackets is reported, as the `x` in `blur(2) x`.
        const auto close = open == std::string_view::npos ? open : ClosingBracket(text, open);
        if (close == std::string_view::npos) return NotA("none or a list of url(#id) and filter functions");
        const std::string name = LowerCase(Trimmed(text.substr(0, open)));
        const std::string_view argument = Trimmed(text.substr(open + 1, close - open - 1));
        if (name == "url") {
            std::string_view rest;
            // Given this item alone, so that what follows it in the list is left for the next
            // turns; `rest` is therefore empty here and not used.
            if (!TakeReference(text.substr(0, close + 1), rest)) {
                return NotA("none or a list of url(#id) and filter functions", ReferenceWanted(text));
            }
        } else if (!IsFilterFunction(name, argument)) {
            return NotA("none or a list of url(#id) and filter functions",
                        "\"" + std::string(text.substr(0, close + 1)) + "\" is not one");
        }
        text = Trimmed(text.substr(close + 1));
    }
    return std::nullopt;
}

// Transforms --------------------------------------------------------------------------------------------------------

struct TransformKind {
    // Compared exactly, so `skewx` is not `skewX`.
    std::string_view name;
    // The numbers of arguments allowed. These need not form a range: `rotate` takes 1, or 3 with a
    // centre, but not 2. `counted` says the same in words for the message, so the two must be
    // changed together.
    std::vector<std::size_t> counts;
    std::string_view counted;
};

const std::array<TransformKind, 6> TRANSFORMS = {{{"matrix", {6}, "6"},
                                                  {"translate", {1, 2}, "1 or 2"},
                                                  {"scale", {1, 2}, "1 or 2"},
                                                  {"rotate", {1, 3}, "1 or 3"},
                                                  {"skewX", {1}, "1"},
                                                  {"skewY", {1}, "1"}}};

// Reads name, bracket and numbers for each transform and stops at the first fault. `rotate(45 10)`
// yields a count of 2, which is not among 1 and 3, and so the message that rotate takes 1 or 3
// numbers, not 2.
Fault TransformFault(std::string_view text) {
    const auto fault = [](const std::string& why) { return NotA("a list of transforms", why); };
    Scanner scanner(text);
    scanner.SkipSpace();
    // TakeWord looks at no more than the four letters, so the check for the end is what refuses
    // `none scale(2)`.
    if (scanner.TakeWord("none")) {
        scanner.SkipSpace();
        return scanner.AtEnd() ? std::nullopt : fault("\"none\" stands alone");
    }
    for (bool first = true; !scanner.AtEnd(); first = false) {
        if (!first) scanner.SkipSeparator();
        // Kept before Word moves the position. After a separator the text may have ended:
        // `scale(2),` is reported as wanting a transform at the end.
        const std::string here = scanner.Here();
        const std::string_view name = scanner.Word();
        const auto kind = std::ranges::find(TRANSFORMS, name, &TransformKind::name);
        if (name.empty() || kind == TRANSFORMS.end()) {
            return fault(name.empty() ? "a transform is wanted at " + here
                                      : "there is no transform \"" + std::string(name) + '"');
        }
        scanner.SkipSpace();
        if (!scanner.Take('(')) return fault("\"(\" is wanted at " + scanner.Here());
        std::size_t count = 0;
        // An unclosed bracket cannot make this loop for ever: at the end of the text Number reads
        // nothing and the fault is returned. The same happens for `translate(1,)`, where the comma
        // is passed and a bracket stands in place of the number.
        for (scanner.SkipSpace(); !scanner.Take(')'); scanner.SkipSpace()) {
            if (count > 0) scanner.SkipSeparator();
            if (const Read read = scanner.Number(); read != Read::WHOLE) return fault(NumberWanted(scanner, read));
            ++count;
        }
        if (std::ranges::find(kind->counts, count) == kind->counts.end()) {
            return fault(std::string(name) + " takes " + std::string(kind->counted) + " numbers, not " +
                         std::to_string(count));
        }
        scanner.SkipSpace();
    }
    return std::nullopt;
}

// What each attribute holds ---------------------------------------------------------------------------------------

enum class Kind {
    PATH,
    POINTS,
    PAINT,
    COLOUR,
    OPACITY,
    LENGTH,
    // A length that must not be below 0, as a width or a radius, where LENGTH allows a minus sign.
    SIZE,
    // A length or one of the grammar's words, which is `auto` for the radii and `normal` for the
    // spacing of letters and words.
    LENGTH_OR_AUTO,
    LENGTHS,
    DASHES,
    FONT_SIZE,
    TRANSFORM,
    REFERENCE,
    FILTER,
    LINK,
    NUMBER,
    NUMBER_OR_PERCENTAGE,
    ONE_OR_TWO_NUMBERS,
    NUMBERS,
    WHOLE_NUMBER,
    VIEW_BOX,
    /// One of the words, as written.
    WORD,
    /// One of the words, in any case, as CSS reads them.
    KEYWORD,
};

// What one attribute accepts. The words are views, so they must point at text that lasts as long
// as the tables, as string literals do.
struct Grammar {
    Kind kind;
    Words words = {};
};

// ATTRIBUTES copies this while it is being built. Objects at this level are initialised in the
// order in which they stand in the file, so it must stay above that table.
const Grammar UNITS{Kind::WORD, {"userSpaceOnUse", "objectBoundingBox"}};

/// Properties, which may also be given in a style.
const std::map<std::string_view, Grammar> PROPERTIES = {
    {"fill", {Kind::PAINT}},
    {"stroke", {Kind::PAINT}},
    {"color", {Kind::COLOUR}},
    {"stop-color", {Kind::COLOUR}},
    {"flood-color", {Kind::COLOUR}},
    {"lighting-color", {Kind::COLOUR}},
    {"opacity", {Kind::OPACITY}},
    {"fill-opacity", {Kind::OPACITY}},
    {"stroke-opacity", {Kind::OPACITY}},
    {"stop-opacity", {Kind::OPACITY}},
    {"flood-opacity", {Kind::OPACITY}},
    {"stroke-width", {Kind::SIZE}},
    {"stroke-dashoffset", {Kind::LENGTH}},
    {"stroke-dasharray", {Kind::DASHES}},
    {"stroke-miterlimit", {Kind::NUMBER}},
    {"stroke-linecap", {Kind::KEYWORD, {"butt", "round", "square"}}},
    {"stroke-linejoin", {Kind::KEYWORD, {"miter", "miter-clip", "round", "bevel", "arcs"}}},
    {"fill-rule", {Kind::KEYWORD, {"nonzero", "evenodd"}}},
    {"clip-rule", {Kind::KEYWORD, {"nonzero", "evenodd"}}},
    {"clip-path", {Kind::REFERENCE}},
    {"mask", {Kind::REFERENCE}},
    {"marker-start", {Kind::REFERENCE}},
    {"marker-mid", {Kind::REFERENCE}},
    {"marker-end", {Kind::REFERENCE}},
    {"filter", {Kind::FILTER}},
    {"visibility", {Kind::KEYWORD, {"visible", "hidden", "collapse"}}},
    {"color-interpolation", {Kind::KEYWORD, {"auto", "sRGB", "linearRGB"}}},
    {"color-interpolation-filters", {Kind::KEYWORD, {"auto", "sRGB", "linearRGB"}}},
    {"font-size", {Kind::FONT_SIZE}},
    {"font-weight",
     {Kind::KEYWORD,
      {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"}}},
    {"font-style", {Kind::KEYWORD, {"normal", "italic", "oblique"}}},
    {"text-anchor", {Kind::KEYWORD, {"start", "middle", "end"}}},
    {"letter-spacing", {Kind::LENGTH_OR_AUTO, {"normal"}}},
    {"word-spacing", {Kind::LENGTH_OR_AUTO, {"normal"}}},
};

/// Attributes that no style may give. Those of filter primitives depend on the element, and come after.
const std::map<std::string_view, Grammar> ATTRIBUTES = {
    {"d", {Kind::PATH}},
    {"points", {Kind::POINTS}},
    {"transform", {Kind::TRANSFORM}},
    {"gradientTransform", {Kind::TRANSFORM}},
    {"patternTransform", {Kind::TRANSFORM}},
    {"href", {Kind::LINK}},
    {"x", {Kind::LENGTH}},
    {"y", {Kind::LENGTH}},
    {"width", {Kind::SIZE}},
    {"height", {Kind::SIZE}},
    {"cx", {Kind::LENGTH}},
    {"cy", {Kind::LENGTH}},
    {"r", {Kind::SIZE}},
    {"rx", {Kind::LENGTH_OR_AUTO, {"auto"}}},
    {"ry", {Kind::LENGTH_OR_AUTO, {"auto"}}},
    {"x1", {Kind::LENGTH}},
    {"y1", {Kind::LENGTH}},
    {"x2", {Kind::LENGTH}},
    {"y2", {Kind::LENGTH}},
    {"fx", {Kind::LENGTH}},
    {"fy", {Kind::LENGTH}},
    {"fr", {Kind::SIZE}},
    {"dx", {Kind::LENGTHS}},
    {"dy", {Kind::LENGTHS}},
    {"offset", {Kind::NUMBER_OR_PERCENTAGE}},
    {"viewBox", {Kind::VIEW_BOX}},
    {"gradientUnits", UNITS},
    {"patternUnits", UNITS},
    {"patternContentUnits", UNITS},
    {"clipPathUnits", UNITS},
    {"maskUnits", UNITS},
    {"maskContentUnits", UNITS},
    {"filterUnits", UNITS},
    {"primitiveUnits", UNITS},
    {"spreadMethod", {Kind::WORD, {"pad", "reflect", "repeat"}}},
};

// Keyed by element and then by attribute. AttributeGrammar looks here before the general table, so
// `dx` is a single number on feOffset but a list of lengths elsewhere. Attributes missing here,
// such as `x` or `width`, still fall through to the general table.
const std::map<std::string_view, std::map<std::string_view, Grammar>> PRIMITIVE_ATTRIBUTES = {
    {"feGaussianBlur", {{"stdDeviation", {Kind::ONE_OR_TWO_NUMBERS}}}},
    {"feOffset", {{"dx", {Kind::NUMBER}}, {"dy", {Kind::NUMBER}}}},
    {"feDropShadow", {{"dx", {Kind::NUMBER}}, {"dy", {Kind::NUMBER}}, {"stdDeviation", {Kind::ONE_OR_TWO_NUMBERS}}}},
    {"feColorMatrix",
     {{"type", {Kind::WORD, {"matrix", "saturate", "hueRotate", "luminanceToAlpha"}}}, {"values", {Kind::NUMBERS}}}},
    {"feTurbulence",
     {{"type", {Kind::WORD, {"fractalNoise", "turbulence"}}},
      {"baseFrequency", {Kind::ONE_OR_TWO_NUMBERS}},
      {"numOctaves", {Kind::WHOLE_NUMBER}},
      {"seed", {Kind::NUMBER}},
      {"stitchTiles", {Kind::WORD, {"stitch", "noStitch"}}}}},
    {"feDisplacementMap",
     {{"scale", {Kind::NUMBER}},
      {"xChannelSelector", {Kind::WORD, {"R", "G", "B", "A"}}},
      {"yChannelSelector", {Kind::WORD, {"R", "G", "B", "A"}}}}},
    {"feMorphology", {{"radius", {Kind::ONE_OR_TWO_NUMBERS}}, {"operator", {Kind::WORD, {"erode", "dilate"}}}}},
    {"feComposite",
     {{"operator", {Kind::WORD, {"over", "in", "out", "atop", "xor", "arithmetic"}}},
      {"k1", {Kind::NUMBER}},
      {"k2", {Kind::NUMBER}},
      {"k3", {Kind::NUMBER}},
      {"k4", {Kind::NUMBER}}}},
};

/// The transfer functions of feComponentTransfer share their attributes.
const std::map<std::string_view, Grammar> TRANSFER_ATTRIBUTES = {
    {"type", {Kind::WORD, {"identity", "table", "discrete", "linear", "gamma"}}},
    {"tableValues", {Kind::NUMBERS}},
    {"slope", {Kind::NUMBER}},
    {"intercept", {Kind::NUMBER}},
    {"amplitude", {Kind::NUMBER}},
    {"exponent", {Kind::NUMBER}},
    {"offset", {Kind::NUMBER}},
};

// The result points into a table that lasts as long as the program, so it may be kept and
// compared: CheckElement tells a property by whether two lookups give the same pointer. Null means
// that the name has no grammar and its value goes unchecked.
const Grammar* Find(const std::map<std::string_view, Grammar>& grammars, std::string_view name) {
    const auto grammar = grammars.find(name);
    return grammar == grammars.end() ? nullptr : &grammar->second;
}

// Goes from the most specific table to the most general, and the first match wins. For example,
// `offset` on feFuncR is a plain number, while on a gradient's stop the search gets as far as
// ATTRIBUTES, which allows a percentage as well.
const Grammar* AttributeGrammar(std::string_view element, std::string_view attribute) {
    if (element.starts_with("feFunc")) {
        if (const Grammar* grammar = Find(TRANSFER_ATTRIBUTES, attribute)) return grammar;
    }
    if (const auto primitive = PRIMITIVE_ATTRIBUTES.find(element); primitive != PRIMITIVE_ATTRIBUTES.end()) {
        if (const Grammar* grammar = Find(primitive->second, attribute)) return grammar;
    }
    if (element.starts_with("fe") && (attribute == "type" || attribute == "values")) return nullptr;
    // Text may place each of its letters.
    static const Grammar PLACES{Kind::LENGTHS};
    // Must come before the lookup in ATTRIBUTES, where `x` and `y` are single lengths: `x="0 10
    // 20"` is right on a text or tspan and wrong on a rect.
    if ((element == "text" || element == "tspan") && (attribute == "x" || attribute == "y")) return &PLACES;
    if (const Grammar* grammar = Find(ATTRIBUTES, attribute)) return grammar;
    return Find(PROPERTIES, attribute);
}

std::string Listed(const Words& words) {
    std::string listed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Puts a comma between words and `or` before the last: three words give `butt, round or
        // square`, two give `nonzero or evenodd`, and a single word stands alone.
        listed += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    }
    return listed;
}

/// Whether `word` is one of `words`, in any case.
bool IsKeyword(std::string_view word, const Words& words) {
    // Lowers both sides, since some words in the tables have capitals, such as `sRGB`.
    return std::ranges::any_of(words, [&](std::string_view each) { return LowerCase(each) == LowerCase(word); });
}

// Judges one value by its grammar alone; rules that depend on other elements or attributes are in
// RelationFault. `property` says whether the name is a style property, for which `inherit` is
// accepted whatever the kind.
Fault ValueFault(const Grammar& grammar, std::string_view value, bool property) {
    const std::string_view trimmed = Trimmed(value);
    if (property && LowerCase(trimmed) == "inherit") return std::nullopt;
    switch (grammar.kind) {
        case Kind::PATH: return PathFault(value);
        // Any number of points, none included, but an odd count is a fault: `0,0 5` lacks a y.
        case Kind::POINTS: return NumbersFault(value, 0, SIZE_MAX, "a list of points x,y", true);
        case Kind::PAINT: {
            if (LowerCase(trimmed) == "none" || IsColour(trimmed)) return std::nullopt;
            std::string_view rest;
            // A reference may be followed by a paint to use in its stead, as in `url(#a) red` or
            // `url(#a) none`. The colour test comes first, so what arrives here is a reference or
            // a fault, and a second reference after the first is not accepted.
            if (!TakeReference(trimmed, rest)) return NotA("a colour, none or url(#id)", ReferenceWanted(trimmed));
            rest = Trimmed(rest);
            if (rest.empty() || LowerCase(rest) == "none" || IsColour(rest)) return std::nullopt;
            return NotA("a colour, none or url(#id)", "\"" + std::string(rest) + "\" is not a colour to fall back on");
        }
        case Kind::COLOUR: return IsColour(trimmed) ? std::nullopt : NotA("a colour");
        case Kind::OPACITY:
        case Kind::NUMBER_OR_PERCENTAGE:
            return IsMeasure(trimmed, {"%"}) ? std::nullopt : NotA("a number or a percentage");
        case Kind::LENGTH: return IsLength(trimmed) ? std::nullopt : NotA("a length");
        case Kind::SIZE:
            if (!IsLength(trimmed)) return NotA("a length");
            // Worded without NotA, since the value is a length and just has the wrong sign. The
            // sign alone decides, so `-0` is refused too.
            return trimmed.starts_with('-') ? std::optional(" cannot be used: it must be at least 0") : std::nullopt;
        case Kind::LENGTH_OR_AUTO:
            if (IsKeyword(trimmed, grammar.words) || IsLength(trimmed)) return std::nullopt;
            return NotA("a length or " + Listed(grammar.words));
        case Kind::LENGTHS: return IsLengthList(trimmed) ? std::nullopt : NotA("a list of lengths");
        case Kind::DASHES:
            if (LowerCase(trimmed) == "none") return std::nullopt;
            return IsLengthList(trimmed, true) ? std::nullopt : NotA("none or a list of lengths of at least 0");
        case Kind::FONT_SIZE: {
            static const Words SIZES = {"xx-small", "x-small",  "small",  "medium", "large",
                                        "x-large",  "xx-large", "larger", "smaller"};
            if (IsKeyword(trimmed, SIZES) || IsLength(trimmed)) return std::nullopt;
            return NotA("a length");
        }
        case Kind::TRANSFORM: return TransformFault(value);
        case Kind::FILTER: return FilterFault(trimmed);
        case Kind::REFERENCE: {
            if (LowerCase(trimmed) == "none") return std::nullopt;
            std::string_view rest;
            // Unlike a paint, such a reference has no fallback, so anything after the bracket is a
            // fault.
            if (TakeReference(trimmed, rest) && Trimmed(rest).empty()) return std::nullopt;
            return NotA("none or a reference url(#id)", ReferenceWanted(trimmed));
        }
        // Accepts references within the document alone; the length test refuses a bare `#`.
        case Kind::LINK: return trimmed.size() > 1 && trimmed[0] == '#' ? std::nullopt : NotA("a reference #id");
        case Kind::NUMBER: return NumberFault(value);
        case Kind::ONE_OR_TWO_NUMBERS: return NumbersFault(value, 1, 2, "one or two numbers");
        case Kind::NUMBERS: return NumbersFault(value, 0, SIZE_MAX, "a list of numbers");
        case Kind::WHOLE_NUMBER: {
            // One plus sign may lead, a minus may not: `+3` passes, while `-1`, `2.0` and a lone
            // `+` do not.
            const std::string_view digits = trimmed.substr(trimmed.starts_with('+') ? 1 : 0);
            return !digits.empty() && std::ranges::all_of(digits, IsDigit) ? std::nullopt : NotA("a whole number");
        }
        case Kind::VIEW_BOX: return NumbersFault(value, 4, 4, "four numbers x y width height");
        case Kind::WORD: return IsOneOf(trimmed, grammar.words) ? std::nullopt : NotA(Listed(grammar.words));
        case Kind::KEYWORD: return IsKeyword(trimmed, grammar.words) ? std::nullopt : NotA(Listed(grammar.words));
    }
    // Every kind returns within the switch; this line gives the function a result on the path
    // after it.
    return std::nullopt;
}

// Styles ------------------------------------------------------------------------------------------------------------

/// Checks `name: value; ...`, each value by its property. Properties that the renderer does not read are left alone.
void CheckDeclarations(std::string_view declarations, const std::string& where, std::vector<std::string>& faults) {
    while (!declarations.empty()) {
        // When no semicolon is left, find gives npos and the smaller value is the end of the text,
        // so the last declaration needs none after it. The same care below keeps remove_prefix
        // within the text.
        const auto end = std::min(declarations.find(';'), declarations.size());
        const std::string_view declaration = Trimmed(declarations.substr(0, end));
        declarations.remove_prefix(std::min(end + 1, declarations.size()));
        // Passes over a doubled semicolon, or one at the end, without a fault.
        if (declaration.empty()) continue;
        const auto colon = declaration.find(':');
        if (colon == std::string_view::npos) {
            faults.push_back(where + Shown(declaration) + " is not a declaration name: value");
            continue;
        }
        // Property names in CSS may be in any case, while the table holds them in lower case.
        const std::string name = LowerCase(Trimmed(declaration.substr(0, colon)));
        std::string_view value = Trimmed(declaration.substr(colon + 1));
        // The ending is 10 characters long. It is no part of the value, and `red !important` would
        // otherwise fail as a colour.
        if (LowerCase(value).ends_with("!important")) value = Trimmed(value.substr(0, value.size() - 10));
        // Looks in PROPERTIES alone, so a name such as `width` or `d` is not checked in a style,
        // although it has a grammar as an attribute.
        if (const Grammar* grammar = Find(PROPERTIES, name)) {
            if (const Fault fault = ValueFault(*grammar, value, true)) {
                faults.push_back(where + name + ": " + Shown(value) + *fault);
            }
        }
    }
}

/// Checks the declarations of each rule `selectors { ... }` of a style sheet.
void CheckStyleSheet(std::string sheet, const std::string& where, std::vector<std::string>& faults) {
    // Comments go first, since they may hold brackets and semicolons that would be taken for
    // rules. `sheet` is a copy for this purpose. Each becomes one space, so that the words on
    // either side of it do not join.
    for (auto open = sheet.find("/*"); open != std::string::npos; open = sheet.find("/*", open)) {
        sheet.replace(open, std::min(sheet.find("*/", open + 2), sheet.size() - 2) + 2 - open, " ");
    }
    // A view into `sheet`, so the string must not be changed from here on.
    std::string_view rules = sheet;
    while (!Trimmed(rules).empty()) {
        const auto open = rules.find('{');
        // The search for the closing bracket starts at the opening one, so the two belong to the
        // same rule as long as rules do not nest.
        const auto close = rules.find('}', open == std::string_view::npos ? 0 : open);
        if (open == std::string_view::npos || close == std::string_view::npos ||
            Trimmed(rules.substr(0, open)).starts_with('@')) {
            // Rules that start with `@` may hold others within, which this plain search for
            // brackets would cut in the wrong place. After such a rule, or one with a bracket
            // lacking, there is no sure place to go on from, so the rest of the sheet is left and
            // one line stands for it.
            faults.push_back(where + "cannot read the rule " + Shown(rules.substr(0, close)));
            return;
        }
        CheckDeclarations(rules.substr(open + 1, close - open - 1), where + OneLine(rules.substr(0, open)) + ": ",
                          faults);
        rules.remove_prefix(close + 1);
    }
}

// Turns a null pointer into an empty string, so callers need not tell an empty libxml2 result from
// a null one.
std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Described(const xmlNode* element) {
    std::string described = Text(element->name);
    if (xmlChar* id = xmlGetProp(element, reinterpret_cast<const xmlChar*>("id"))) {
        described += " \"" + Text(id) + '"';
        // xmlGetProp hands out a copy that the caller must release.
        xmlFree(id);
    }
    return described + " (line " + std::to_string(xmlGetLineNo(element)) + "): ";
}

// Keeps a missing attribute apart from an empty one: the first is nullopt, the second an empty
// string. RelationFault needs this to fall back on the default type.
std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::nullopt;
    std::string text = Text(value);
    xmlFree(value);
    return text;
}

/// What a value means beside its element: the input of a filter primitive, which is a source or the result of a
/// primitive before it, and the count of a colour matrix's values, which its type sets.
Fault RelationFault(const xmlNode* element, std::string_view name, std::string_view value) {
    // Runs for each attribute beside ValueFault, not in place of it. The two do not report the
    // same value twice: inputs have no grammar, and a list of values that cannot be read is left
    // to ValueFault.
    const std::string elementName = Text(element->name);
    if (elementName.starts_with("fe") && (name == "in" || name == "in2")) {
        static const Words SOURCES = {"SourceGraphic",   "SourceAlpha", "BackgroundImage",
                                      "BackgroundAlpha", "FillPaint",   "StrokePaint"};
        const std::string_view input = Trimmed(value);
        if (IsOneOf(input, SOURCES)) return std::nullopt;
        // A feMergeNode sits inside its feMerge, so the primitives before it are the siblings of
        // its parent and not its own.
        const xmlNode* primitive = elementName == "feMergeNode" ? element->parent : element;
        for (const xmlNode* before = xmlPreviousElementSibling(const_cast<xmlNode*>(primitive)); before;
             before = xmlPreviousElementSibling(const_cast<xmlNode*>(before))) {
            // The search goes backwards from the sibling before, so a primitive cannot name its
            // own result or a later one. A sibling without a `result` gives nullopt, which equals
            // no input.
            if (Attribute(before, "result") == input) return std::nullopt;
        }
        return " is neither a source such as SourceGraphic nor the result of a primitive before it";
    }
    if (elementName == "feColorMatrix" && name == "values") {
        const std::string type = Attribute(element, "type").value_or("matrix");
        // A missing type counts as `matrix`, with 20 values, four rows of five. `luminanceToAlpha`
        // takes none, and the other types one: `saturate` with `0.5 1` is reported as not 1
        // number.
        const std::size_t wanted = type == "matrix" ? 20 : type == "luminanceToAlpha" ? 0 : 1;
        const auto numbers = NumberList(value);
        if (numbers && numbers->size() != wanted) {
            return " is not " + std::to_string(wanted) + (wanted == 1 ? " number" : " numbers") + " for the type " +
                   type;
        }
    }
    return std::nullopt;
}

// Adds faults in the order in which elements and attributes stand in the document, a parent before
// its children, since `faults` is shared by the whole recursion. The depth of the calls follows
// the nesting of the tree.
void CheckElement(const xmlNode* element, std::vector<std::string>& faults) {
    const std::string elementName = Text(element->name);
    const std::string where = Described(element);
    if (elementName == "style") {
        // xmlNodeGetContent returns a newly allocated string, which has to be freed after it has
        // been copied.
        xmlChar* content = xmlNodeGetContent(element);
        CheckStyleSheet(Text(content), where, faults);
        xmlFree(content);
    }
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // Attributes of other vocabularies mean nothing to the renderer, whatever their names.
        if (attribute->ns && Text(attribute->ns->href) != "http://www.w3.org/1999/xlink") continue;
        // The name comes without its prefix, so `xlink:href` arrives as `href` and is checked by
        // the same grammar.
        const std::string name = Text(attribute->name);
        // Joins the attribute's text nodes, and the 1 asks for entities to be replaced by their
        // text. An attribute with no text may give null, which Text turns into an empty string.
        xmlChar* content = xmlNodeListGetString(element->doc, attribute->children, 1);
        const std::string value = Text(content);
        xmlFree(content);
        if (name == "style") {
            CheckDeclarations(value, where + "style: ", faults);
        } else if (const Grammar* grammar = AttributeGrammar(elementName, name)) {
            // The pointers are equal when AttributeGrammar found its answer in PROPERTIES, and
            // then `inherit` is accepted. For a name that is no property, Find gives null, which
            // cannot equal `grammar` here.
            if (const Fault fault = ValueFault(*grammar, value, grammar == Find(PROPERTIES, name))) {
                faults.push_back(where + name + ": " + Shown(value) + *fault);
            }
        }
        if (const Fault fault = RelationFault(element, name, value)) {
            faults.push_back(where + name + ": " + Shown(value) + *fault);
        }
    }
    // The const_cast is needed because these libxml2 functions take a pointer to a non-const node;
    // they just follow links. Text and comments between the elements are passed over.
    for (const xmlNode* child = xmlFirstElementChild(const_cast<xmlNode*>(element)); child;
         child = xmlNextElementSibling(const_cast<xmlNode*>(child))) {
        CheckElement(child, faults);
    }
}

}  // namespace

// Reads by the same rules as NumbersFault but keeps the values. Text without numbers gives an
// empty list, while nullopt means that something in it is no number, and then the numbers before
// it are dropped as well.
std::optional<std::vector<double>> NumberList(std::string_view text) {
    Scanner scanner(text);
    std::vector<double> numbers;
    scanner.SkipSpace();
    while (!scanner.AtEnd()) {
        if (!numbers.empty()) scanner.SkipSeparator();
        const std::size_t start = scanner.at;
        if (scanner.Number() != Read::WHOLE) return std::nullopt;
        // Cuts out exactly what Number accepted. `1.5.5` is thus converted as `1.5` and then `.5`,
        // which gives 1.5 and 0.5.
        numbers.push_back(std::stod(std::string(text.substr(start, scanner.at - start))));
        scanner.SkipSpace();
    }
    return numbers;
}

// An empty result means that no fault was found. `root` must not be null, as CheckElement reads
// its name at once.
std::vector<std::string> FaultyValues(const xmlNode* root) {
    std::vector<std::string> faults;
    CheckElement(root, faults);
    return faults;
}

}  // namespace bake
