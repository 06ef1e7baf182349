/*
 * Spreads the loading of a scene's "preload" list over several frames through a queue of jobs.
 * Begin queues a single job, which reads the scene and then adds one job for each sheet or
 * template listed. Continue runs jobs from the front until its time is spent, and Cancel drops
 * those still waiting.
 */
#include "engine/content/preload.h"

#include <chrono>
#include <deque>
#include <map>

#include "engine/content/blueprint.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Looked at only between jobs, so a frame can run over: with jobs of 10 ms, the third starts at 20
// and ends at 30.
constexpr std::chrono::milliseconds TIME_FOR_EACH_FRAME{25};

std::deque<std::function<void(Painter&)>> jobs;

/// Sheets, and folders of templates with "@" in front.
std::vector<std::string> ListOf(const std::string& scene) {
    std::vector<std::string> entries;
    ReadContentFile("scenes/" + scene + ".json", [&entries](const Value& root) {
        if (const auto list = root.Find("preload")) Read(*list, entries);
    });
    return entries;
}

/// Listed once, since the check asks for each scene's folders, and play for them again at each load.
const std::vector<std::string>& TemplatesOf(const std::string& entry) {
    static std::map<std::string, std::vector<std::string>, std::less<>> listed;
    auto found = listed.find(entry);
    // The key keeps its "@", but the folder does not: "@Units" lists "templates/Units".
    if (found == listed.end()) found = listed.emplace(entry, ListContent("templates/" + entry.substr(1))).first;
    return found->second;
}

void AddJobs(const std::string& entry) {
    if (!entry.starts_with('@')) {
        // The entry is captured by value, since the list it came from is gone when the job runs.
        jobs.emplace_back([entry](Painter& painter) {
            for (const Sprite* sprite : Sprite::InSheet(entry)) painter.Prepare(*sprite->texture);
        });
        return;
    }
    for (const std::string& name : TemplatesOf(entry)) {
        if (Blueprint::IsBase(name)) continue;
        jobs.emplace_back([path = entry.substr(1) + "/" + name](Painter&) { Templates::Get(path); });
    }
}

[[maybe_unused]] const bool isChecked = Problems::AddCheck([](Problems& problems) {
    for (const std::string& scene : ListContent("scenes")) {
        for (const std::string& entry : ListOf(scene)) {
            const bool isEmpty = entry.starts_with('@') ? TemplatesOf(entry).empty() : Sprite::InSheet(entry).empty();
            problems.Require(!isEmpty, fmt::format("scenes/{}.json: preload: there is no \"{}\"", scene, entry));
        }
    }
});

}  // namespace

void Preload::Begin(const std::string& scene) {
    // Reading waits for the first Continue, where a ContentError is caught; the scene's list is
    // then not queued.
    jobs = {[scene](Painter&) {
        Blueprint::OfScene(scene);
        for (const std::string& entry : ListOf(scene)) AddJobs(entry);
    }};
}

void Preload::Continue(Painter& painter) {
    const auto end = std::chrono::steady_clock::now() + TIME_FOR_EACH_FRAME;
    while (!jobs.empty() && std::chrono::steady_clock::now() < end) {
        const auto job = std::move(jobs.front());
        // Removed before it runs, so a job that throws is not tried again.
        jobs.pop_front();
        try {
            job(painter);
        } catch (const ContentError& error) {
            // Whatever really needs the file will report it.
            Log::Debug("Not preloaded: {}", error.what());
        }
    }
}

// Templates already made stay available through Templates::Get.
void Preload::Cancel() {
    jobs.clear();
}

}  // namespace engine
