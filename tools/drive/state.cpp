#include "drive/state.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/control.h"
#include "engine/ui/widgets.h"

namespace drive {
namespace {

using namespace engine;
using nlohmann::json;

json ReachableControls() {
    json names = json::array();
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Widgets::ControlReport& report : Widgets::Controls()) {
        if (!report.clickPoint) continue;
        for (const Actions::Label& label : report.labels) add(label.operation);
        add(report.control->GetObject().name);
    }
    return names;
}

}  // namespace

json GameState(const std::string& section) {
    static const std::pair<const char*, json (*)()> SECTIONS[] = {
        {"scene", []() -> json { return Scene::Name(); }},
        {"time", []() -> json { return Time::Now(); }},
        {"timeScale", []() -> json { return Time::Scale(); }},
        {"controls", ReachableControls},
        {"texts", []() -> json { return Widgets::VisibleTexts(); }},
        {"store", [] { return json::parse(Store::Dump()); }},
        {"match", [] { return json(); }},
    };
    json state = json::object();
    for (const auto& [name, make] : SECTIONS) {
        if (section.empty() || section == name) state[name] = make();
    }
    return state;
}

}  // namespace drive
