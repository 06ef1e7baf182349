#pragma once

#include <map>

#include "engine/core/ref.h"
#include "platform/publisher_activity.h"

namespace platform {

/// A publisher without ads to show: its videos are the interlude, its pages the links in the settings.
class LocalActivity : public PublisherActivity, public engine::Referable {
public:
    LocalActivity();

    Value Call(const std::string& method, const Arguments& arguments) override;

private:
    /// Adds a method whose arguments are checked against `Args`.
    template <class... Args, class Body>
    void Define(const std::string& name, Body body);
    void DefineAds();
    void DefineAnswers();
    void DefinePages();

    void ShowVideo(int id);
    void Quit() const;

    std::map<std::string, std::function<Value(const Arguments&)>> methods;
    bool isShowingVideo = false;
    /// Noted before the frame, since the back key that asks to quit may have closed a popup already.
    bool canQuit = false;
};

}  // namespace platform
