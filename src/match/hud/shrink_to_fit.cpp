#include "common/prelude.h"
#include "engine/content/schema.h"

namespace game {

/// Spans its parent's width, and scales itself down where that is less than its contents need.
class ShrinkToFit : public Behaviour {
public:
    static void Describe(Schema<ShrinkToFit>& schema) { schema.Field("neededWidth", &ShrinkToFit::neededWidth); }

protected:
    void OnLateFrame() override {
        Object& widget = GetObject();
        const float available = widget.Parent()->LocalRect().Size().x;
        widget.rect->sizeDelta.x = std::max(available, neededWidth);
        widget.SetLocalScale(Vec2(std::min(1.f, available / neededWidth)));
    }

private:
    float neededWidth = 1;
};

ENGINE_REGISTER(ShrinkToFit);

}  // namespace game
