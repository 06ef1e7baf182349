/*
 * Looks up the key that the content names and, each frame, sets the image's colour by whether that
 * key is down.
 */
#include "common/prelude.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace game {

/// Tints the picture of a key while the player holds that key.
class LitByKey : public Behaviour {
public:
    static void Describe(Schema<LitByKey>& schema) {
        schema.Field("key", &LitByKey::keyName).Field("color", &LitByKey::color);
    }

    void Check(Problems& problems) const override {
        problems.Require(NamedKey() && GetComponent<Image>(), "it needs an Image, and a capital letter or Space");
    }

protected:
    // Dereferences the key without a test, so it relies on the content having passed Check. The
    // image's own colour is overwritten with white while the key is up.
    void OnFrame() override { GetComponent<Image>()->color = Input::KeyHeld(*NamedKey()) ? color : WHITE; }

private:
    std::optional<Key> NamedKey() const {
        if (keyName == "Space") return Key::SPACE;
        if (keyName.size() != 1 || keyName[0] < 'A' || keyName[0] > 'Z') return std::nullopt;
        // Needs the letters of Key to be consecutive: "D" gives Key::A + 3.
        return static_cast<Key>(static_cast<int>(Key::A) + keyName[0] - 'A');
    }

    std::string keyName;
    Color color = WHITE;
};

ENGINE_REGISTER(LitByKey);

}  // namespace game
