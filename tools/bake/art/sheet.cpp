/*
 * Reads an SVG sheet and makes a self-contained drawing of each top-level group that has an id,
 * with further copies in other palettes. ReadSheet parses the sheet and those it extends, uses or
 * shares, has their values checked, fills a Library with definitions and then reads the groups one
 * by one. Each drawing's markup carries the styles and definitions it needs, so it can be rendered
 * alone. The parsed documents own the nodes that are passed around and must live until the last
 * group is read, while the Library holds copies as text.
 */
#include "sheet.h"

#include "values.h"

#include <libxml/parser.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using Palette = std::map<std::string, std::string>;

constexpr std::size_t COLOUR_LENGTH = std::string_view("#rrggbb").size();

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

bool IsNamed(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, Xml(name));
}

// An absent attribute gives nullopt, an empty one an empty string. libxml2 returns an allocated
// copy, which has to be freed here.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, Xml(name));
    if (!value) return std::nullopt;
    std::string text = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

std::string Markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    // The text belongs to the buffer, so it is copied into the result before the buffer is freed.
    return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

Document Parse(const std::filesystem::path& file) {
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    Document document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document) throw std::runtime_error("cannot read " + file.filename().string() + " as XML");
    return document;
}

std::string LowerCase(std::string text) {
    // The character is taken as unsigned, because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Expects an object of palettes, each mapping colours to their replacements. A file that can't be
// opened fails as a JSON error as well and is reported with its path, while a FaultySheet passes
// through the handler unchanged.
std::map<std::string, Palette> ReadPalettes(const std::filesystem::path& file) {
    try {
        std::map<std::string, Palette> palettes;
        for (const auto& [name, colours] : nlohmann::json::parse(std::ifstream(file)).get<decltype(palettes)>()) {
            for (const auto& [from, to] : colours) {
                // Recolouring swaps texts of this one length: a colour written short would never match, or would
                // leave a broken one behind.
                for (const std::string& colour : {from, to}) {
                    if (colour.size() != COLOUR_LENGTH || colour[0] != '#' ||
                        !std::all_of(colour.begin() + 1, colour.end(),
                                     [](unsigned char c) { return std::isxdigit(c); })) {
                        throw FaultySheet(
                            {file.string() + ": palette \"" + name + "\": \"" + colour + "\" is not a colour #rrggbb"});
                    }
                }
                // Lower-case keys match however a sheet writes its colours, since Recolour lowers
                // the text it looks up. The replacement is kept as written.
                palettes[name][LowerCase(from)] = to;
            }
        }
        return palettes;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Goes through the markup once and continues behind the hash of a colour just replaced, so nothing
// is swapped twice: a palette that maps red to blue and blue to red exchanges the two. The equal
// lengths keep the search position valid. Other text after a hash, such as a short id, matches no
// key and stays.
std::string Recolour(std::string markup, const Palette& palette) {
    for (auto at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        const auto swap = palette.find(LowerCase(markup.substr(at, COLOUR_LENGTH)));
        if (swap != palette.end()) markup.replace(at, COLOUR_LENGTH, swap->second);
    }
    return markup;
}

template <std::size_t COUNT>
std::array<double, COUNT> Numbers(const std::string& text, const std::string& attribute) {
    const auto read = NumberList(text);
    // Text that can't be read as numbers and a wrong count give the same message.
    if (!read || read->size() != COUNT) {
        throw std::runtime_error(attribute + " needs " + std::to_string(COUNT) + " numbers");
    }
    std::array<double, COUNT> numbers{};
    std::ranges::copy(*read, numbers.begin());
    return numbers;
}

/// The elements that drawings may refer to, and the style sheets that apply to all of them.
class Library {
public:
    /// Adds what is under `parent`. An id that is known already keeps its meaning.
    void Add(xmlNode* parent) {
        for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
            // Styles go in front of those already there. Rules of a sheet added earlier therefore
            // come later in the text, and win where CSS decides by order.
            if (IsNamed(node, "style")) styles.insert(0, Markup(node));
            // Nested elements are registered under their own ids too, through the recursion below.
            if (const auto id = Attribute(node, "id")) elements.try_emplace(*id, Markup(node));
            Add(node);
        }
    }

    /// The styles, and the definitions that `markup` needs, directly or not.
    std::string DefinitionsFor(const std::string& markup) const {
        std::set<std::string> ids;
        // The styles are searched along with the markup, because a rule may refer to a gradient or
        // filter by url(#...).
        Collect(markup + styles, ids);
        std::string definitions = "<defs>" + styles;
        // Collect has checked that each id is known, so at() finds it. The set lists each
        // definition once.
        for (const std::string& id : ids) definitions += elements.at(id);
        return definitions + "</defs>";
    }

private:
    // Gathers the ids behind url(#...) and href="#...", then those that the found elements refer
    // to in turn. In url(#glow) the id runs up to the bracket and is "glow". An unknown id throws,
    // rather than leaving a hole in the picture.
    void Collect(const std::string& markup, std::set<std::string>& ids) const {
        for (const std::string_view lead : {"url(#", "href=\"#"}) {
            for (auto at = markup.find(lead); at != std::string::npos; at = markup.find(lead, at)) {
                at += lead.size();
                const std::string id = markup.substr(at, markup.find_first_of(")\"", at) - at);
                const auto element = elements.find(id);
                if (element == elements.end()) throw std::runtime_error("nothing has the id \"" + id + '"');
                // Only a new id is followed, which ends the recursion when elements refer to each
                // other in a circle.
                if (ids.insert(id).second) Collect(element->second, ids);
            }
        }
    }

    std::map<std::string, std::string> elements;
    std::string styles;
};

/// A setting of the group, or else of its sheet.
std::optional<std::string> Inherited(const xmlNode* group, const char* name) {
    // An attribute that is present but empty counts as the group's own: data-palettes="" switches
    // off the palettes of its sheet.
    const auto own = Attribute(group, name);
    return own ? own : Attribute(group->parent, name);
}

/// Sheets that are absent are skipped.
std::vector<xmlNode*> TopLevelElements(std::initializer_list<xmlNode*> sheets) {
    // The order is that of the sheets given, and within a sheet that of the document.
    std::vector<xmlNode*> elements;
    for (xmlNode* sheet : sheets) {
        for (xmlNode* node = xmlFirstElementChild(sheet); node; node = xmlNextElementSibling(node)) {
            elements.push_back(node);
        }
    }
    return elements;
}

void RemovePlacement(xmlNode* group) {
    // Only a translate at the very start is the placement: "translate(40,8) rotate(5)" leaves
    // "rotate(5)". A translate behind another function stays, as part of the drawing.
    static const std::regex PLACEMENT(R"(^\s*translate\s*\([^)]*\)\s*)");
    const std::string transform = std::regex_replace(Attribute(group, "transform").value_or(""), PLACEMENT, "");
    xmlUnsetProp(group, Xml("transform"));
    if (!transform.empty()) xmlSetProp(group, Xml("transform"), Xml(transform.c_str()));
}

/// A sheet that was read, and the file it came from.
struct Source {
    std::filesystem::path file;
    Document document;
};

/// The sheets that `root` uses, in order.
std::vector<Source> ReadUsedSheets(const xmlNode* root, const std::filesystem::path& artRoot) {
    std::vector<Source> used;
    std::istringstream names(Attribute(root, "data-uses").value_or(""));
    // Names are separated by white space, so "a b" reads a.svg and then b.svg from the art root.
    for (std::string name; names >> name;) {
        const std::filesystem::path file = artRoot / (name + ".svg");
        used.push_back({file, Parse(file)});
    }
    return used;
}

/// Makes the definitions of the used sheets available, and their groups too, each at its own origin.
void AddUsedSheets(const std::vector<Source>& used, Library& library) {
    for (const Source& source : used) {
        xmlNode* usedRoot = xmlDocGetRootElement(source.document.get());
        // Has to happen before the Library copies the markup, or the copies would keep their place
        // on the sheet.
        for (xmlNode* node : TopLevelElements({usedRoot})) RemovePlacement(node);
        library.Add(usedRoot);
    }
}

/// Refuses the sheets if the renderer would skip or misread any of their values, before anything is drawn.
void CheckValues(const std::vector<const Source*>& sources) {
    // Faults are gathered from all the sheets before throwing, so that one run reports them
    // together.
    std::vector<std::string> lines;
    for (const Source* source : sources) {
        // The base has no document when the sheet extends nothing.
        if (!source->document) continue;
        for (const std::string& fault : FaultyValues(xmlDocGetRootElement(source->document.get()))) {
            lines.push_back(source->file.string() + ": " + fault);
        }
    }
    if (!lines.empty()) throw FaultySheet(lines);
}

/// The group without its place on the sheet, inside a group that hands down the sheet's own paint attributes.
std::string MarkupAtOrigin(xmlNode* group) {
    // Mode 2 copies the element with its attributes but without its children, so the other groups
    // stay out.
    const std::unique_ptr<xmlNode, decltype(&xmlFreeNode)> wrapper(xmlDocCopyNode(group->parent, group->doc, 2),
                                                                   xmlFreeNode);
    // A nested svg element would open a viewport of its own.
    xmlNodeSetName(wrapper.get(), Xml("g"));
    // The group is copied with its children, so its sheet stays unchanged. The wrapper owns the
    // copy and frees it.
    RemovePlacement(xmlAddChild(wrapper.get(), xmlDocCopyNode(group, group->doc, 1)));
    return Markup(wrapper.get());
}

Drawing ReadGroup(xmlNode* group, const std::string& name, const Library& library) {
    Drawing drawing;
    drawing.name = name;
    const std::string markup = MarkupAtOrigin(group);
    drawing.markup = library.DefinitionsFor(markup) + markup;
    if (const auto scale = Inherited(group, "data-scale")) drawing.scale = Numbers<1>(*scale, "data-scale")[0];
    if (drawing.scale <= 0) throw std::runtime_error("data-scale must be above 0");
    // Unlike the scale, data-slice and data-box are read from the group alone, never from its
    // sheet.
    if (const auto slice = Attribute(group, "data-slice")) {
        drawing.slice = Numbers<4>(*slice, "data-slice");
        for (const double border : *drawing.slice) {
            if (border < 0) {
                std::ostringstream number;
                // A stream writes -1.5 as it is, where std::to_string would give -1.500000.
                number << border;
                throw std::runtime_error("data-slice: " + number.str() + " cannot be used: it must be at least 0");
            }
        }
    }
    if (const auto box = Attribute(group, "data-box")) {
        const auto [x, y, width, height] = Numbers<4>(*box, "data-box");
        drawing.box = Box{x, y, width, height};
    }
    return drawing;
}

// For a group "coin" and the names "red blue" this adds coin@red and coin@blue. `drawing` must not
// be an element of `drawings`, because growing the vector could move it away before its markup is
// read again.
void AddVariants(const Drawing& drawing, const std::string& paletteNames,
                 const std::map<std::string, Palette>& palettes, std::vector<Drawing>& drawings) {
    std::istringstream names(paletteNames);
    for (std::string name; names >> name;) {
        const auto palette = palettes.find(name);
        if (palette == palettes.end()) throw std::runtime_error("there is no palette \"" + name + '"');
        Drawing& variant = drawings.emplace_back(drawing);
        variant.name += '@' + name;
        // The markup includes the definitions, so gradients and styles are recoloured as well.
        variant.markup = Recolour(drawing.markup, palette->second);
    }
}

}  // namespace

// what() returns the first fault. The base is constructed before the member, so the list is still
// whole when its front is read.
FaultySheet::FaultySheet(std::vector<std::string> faults)
    : std::runtime_error(faults.empty() ? "" : faults.front()), lines(std::move(faults)) {}

std::vector<Drawing> ReadSheet(const std::filesystem::path& file, const std::filesystem::path& artRoot) {
    const Source sheet{file, Parse(file)};
    const Source shared{artRoot / "_defs.svg", Parse(artRoot / "_defs.svg")};
    const auto palettes = ReadPalettes(artRoot / "palettes.json");
    xmlNode* root = xmlDocGetRootElement(sheet.document.get());
    const auto baseName = Attribute(root, "data-extends");
    const std::filesystem::path baseFile = artRoot / (baseName.value_or("") + ".svg");
    const Source base{baseFile, baseName ? Parse(baseFile) : Document(nullptr, xmlFreeDoc)};
    const std::vector<Source> used = ReadUsedSheets(root, artRoot);
    std::vector<const Source*> sources = {&sheet, &base};
    for (const Source& source : used) sources.push_back(&source);
    sources.push_back(&shared);
    // Comes before the Library is filled, so the values are checked as they stand in the files,
    // placements included.
    CheckValues(sources);
    // The first meaning of an id stays, so this order lets the sheet override the used sheets, and
    // those the shared definitions. The base is not added: its groups resolve their references
    // here too.
    Library library;
    library.Add(root);
    AddUsedSheets(used, library);
    library.Add(xmlDocGetRootElement(shared.document.get()));

    std::vector<Drawing> drawings;
    std::set<std::string> names;
    // Without a base its root is null, and just the sheet's own groups are listed.
    for (xmlNode* node : TopLevelElements({root, xmlDocGetRootElement(base.document.get())})) {
        const auto name = Attribute(node, "id");
        if (!IsNamed(node, "g") || !name) continue;
        try {
            // The names cover both sheets, so a group of the sheet can't share an id with one of
            // its base. Thrown inside the try, the message gets the group's name.
            if (!names.insert(*name).second) throw std::runtime_error("an earlier group has this id");
            const Drawing drawing = ReadGroup(node, *name, library);
            drawings.push_back(drawing);
            AddVariants(drawing, Inherited(node, "data-palettes").value_or(""), palettes, drawings);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("group \"" + *name + "\": " + error.what());
        }
    }
    if (drawings.empty()) throw std::runtime_error("no top-level group has an id");
    return drawings;
}

}  // namespace bake
