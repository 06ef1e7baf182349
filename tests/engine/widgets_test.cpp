/*
 * Drives the interface as a player would: tests build a canvas from JSON, push finger, wheel, key
 * or text events, run frames so that these are handled, and read back widget state or screen
 * rectangles. The fixture keeps the canvas and one click counter, which the button callbacks
 * raise. Positions are read after a fresh layout, so a test can aim at a widget straight after
 * building it.
 */
#include "engine/ui/widgets.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/text/translations.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Event = InputEvent::Type;

class WidgetsTest : public EngineTest {
protected:
    // Takes the children as JSON objects separated by commas, without the brackets. The new root
    // replaces the canvas that the other helpers search by name.
    void Show(const std::string& children) { canvas = &Build(R"({"Canvas": {}, "children": [)" + children + "]}"); }
    template <class T>
    T& Get(std::string_view name) {
        return *canvas->Find(name)->GetComponent<T>();
    }
    Box RectOf(std::string_view name) {
        // The layout has to run first, or a rectangle read just after a change could still be the
        // old one.
        Widgets::Layout();
        return Widgets::ScreenRect(*canvas->Find(name));
    }
    Vec2 CentreOf(std::string_view name) { return RectOf(name).Center(); }
    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add(canvas, [this] { ++clicks; });
    }
    // Frames run after each event, so a press and its release are never handled together.
    void Finger(Event event, Vec2 point, int finger = 0) {
        Input::Push({event, finger, point});
        RunFrames();
    }
    void Swipe(Vec2 from, Vec2 to) {
        Finger(Event::FINGER_DOWN, from);
        // From y 0 to y 120 the finger passes 30, 60, 90 and 120, so a drag is seen as movement
        // and not as one jump.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) Finger(Event::FINGER_MOVE, Lerp(from, to, share));
        Finger(Event::FINGER_UP, to);
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    void ShowList() {
        Show(R"({"name": "List", "extends": "Ui/VerticalList"})");
        for (int i = 0; i < 30; ++i) {
            Instantiate("Ui/Button", canvas->Find("Content")).name = "Item" + std::to_string(i);
            CountClicks("Item" + std::to_string(i));
        }
    }

    Ref<Object> canvas;
    int clicks = 0;
};

TEST_F(WidgetsTest, AButtonActsOnlyWhenItIsPressedAndReleasedWhileInReach) {
    Show(R"({"name": "Group", "rect": {}, "CanvasGroup": {}, "children": [{"name": "Go", "extends": "Ui/Button"}]},
            {"name": "Cover", "extends": "Ui/Blocker", "active": false})");
    CountClicks("Go");
    const Vec2 on = CentreOf("Go"), off(5, 5);
    // Half a click is not enough: the first swipe is released outside the button and the second is
    // pressed outside it.
    Swipe(on, off);
    Swipe(off, on);
    EXPECT_EQ(clicks, 0);

    const std::function<void(bool)> obstacles[] = {
        [this](bool isUp) { canvas->Find("Cover")->SetActive(isUp); },
        [this](bool isUp) { Get<Button>("Go").interactable = !isUp; },
        [this](bool isUp) { Get<Button>("Go").SetEnabled(!isUp); },
        [this](bool isUp) { Get<CanvasGroup>("Group").interactable = !isUp; },
        [this](bool isUp) { Get<CanvasGroup>("Group").alpha = isUp ? 0 : 1; },
    };
    // The obstacle goes up between press and release, so a press that began well must still be
    // dropped. A whole tap under it must fail too, and the first tap after it is gone must count
    // exactly once.
    for (const auto& raise : obstacles) {
        clicks = 0;
        Finger(Event::FINGER_DOWN, on);
        raise(true);
        Finger(Event::FINGER_UP, on);
        Tap(on);
        EXPECT_EQ(clicks, 0);
        raise(false);
        Tap(on);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WidgetsTest, EachFingerHoldsItsOwnControl) {
    Show(R"({"name": "A", "rect": {"at": [-200, 0], "size": [99, 99]}, "Button": {}, "Animator": {}},
            {"name": "B", "rect": {"at": [200, 0], "size": [99, 99]}, "Button": {}})");
    Finger(Event::FINGER_DOWN, CentreOf("A"), 1);
    Finger(Event::FINGER_DOWN, CentreOf("B"), 2);
    EXPECT_TRUE(Get<Button>("B").IsPressed());
    // Finger 1 still holds A, so lifting finger 2 may release B alone.
    Finger(Event::FINGER_UP, CentreOf("B"), 2);
    EXPECT_FALSE(Get<Button>("B").IsPressed());
    EXPECT_TRUE(Get<Animator>("A").IsInState("Pressed"));

    // Switching a held control off makes it forget its press: finger 1 was never lifted, yet A
    // comes back unpressed.
    canvas->Find("A")->SetActive(false);
    canvas->Find("A")->SetActive(true);
    EXPECT_FALSE(Get<Animator>("A").IsInState("Pressed"));
}

TEST_F(WidgetsTest, AClickMayDestroyItsOwnScreen) {
    Show(R"({"name": "Go", "extends": "Ui/Button"})");
    // The callback destroys the canvas that holds the clicked button, so nothing may use either
    // once it returns. The frames that follow give a late use the chance to show.
    Get<Button>("Go").onClick.Add(canvas, [this] { canvas->DestroyNow(); });
    Tap(CentreOf("Go"));
    RunFrames(10);
    EXPECT_FALSE(canvas);
}

TEST_F(WidgetsTest, AModalCanvasTakesAllInput) {
    Show(R"({"name": "Go", "extends": "Ui/Button"})");
    CountClicks("Go");
    Object& modal = Build(R"({"Canvas": {"mode": "overlay", "modal": true}})");
    Finger(Event::FINGER_DOWN, CentreOf("Go"));
    // The touch is withheld from code that reads the touch list as well as from the button below.
    EXPECT_TRUE(Input::Touches().empty());
    Finger(Event::FINGER_UP, CentreOf("Go"));
    modal.SetActive(false);
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
    Show(R"({"rect": {}, "RowLayout": {}, "ToggleGroup": {}, "children": [
        {"name": "A", "extends": "Ui/Tab", "with": {"on": true}}, {"name": "B", "extends": "Ui/Tab"}]})");
    // The second round taps a toggle that is already on, which must not leave the group with none.
    for (int i = 0; i < 2; ++i) {
        Tap(CentreOf("B"));
        EXPECT_FALSE(Get<Toggle>("A").IsOn());
        EXPECT_FALSE(canvas->Find("A/Active")->IsActive());
        EXPECT_TRUE(canvas->Find("B/Active")->IsActive());
    }
}

TEST_F(WidgetsTest, ADragOnAButtonScrollsItsListWithInertiaWhilePaused) {
    // Game time stands still, so the travel after the release has to run on unscaled time.
    Time::SetScale(0);
    ShowList();
    const Vec2 start = CentreOf("Item3");
    Swipe(start, start + Vec2(0, 120));
    const float released = CentreOf("Item3").y;
    EXPECT_GE(released, start.y + 119);
    RunSeconds(2);
    EXPECT_GT(CentreOf("Item3").y, released + 50);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AListClipsPointersAndScrollsToItsEndsByWheelBarAndRequest) {
    ShowList();
    // Item6 starts outside the visible part of the list, so a tap at its centre must reach
    // nothing.
    Tap(CentreOf("Item6"));
    EXPECT_EQ(clicks, 0);

    const auto& view = Get<ScrollView>("List");
    // The wheel event's vector is the amount to scroll, not a place, so the mouse is put over the
    // list first.
    Finger(Event::FINGER_MOVE, CentreOf("List"), Touch::MOUSE_FINGER);
    Input::Push({Event::WHEEL, 0, {0, -100}});
    RunSeconds(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-3);
    // Position 0 is the bottom of the list and 1 the top; the long drag checks that the thumb
    // stops at the end.
    Swipe(CentreOf("Thumb"), CentreOf("Thumb") + Vec2(0, 500));
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3);

    Widgets::ScrollIntoView(*canvas->Find("Item20"));
    Tap(CentreOf("Item20"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, NestedLayoutsSettleAtOnceAndSkipInactiveChildren) {
    Show(R"({"name": "Column", "rect": {}, "ColumnLayout": {"spacing": 10, "padding": 5, "fit": true}, "children": [
        {"name": "Grid", "rect": {}, "GridLayout": {"columns": 2, "spacing": 4, "fit": true}, "children": [
            {"name": "A", "rect": {"size": [50, 20]}}, {"active": false, "rect": {"size": [500, 500]}},
            {"name": "B", "rect": {"size": [50, 20], "anchor": [0, 1]}}, {"name": "C", "rect": {"size": [50, 20]}}]},
        {"name": "Foot", "rect": {"size": [30, 30]}}]})");
    // The grid is 50 + 4 + 50 = 104 wide and 20 + 4 + 20 = 44 high. The column adds its padding
    // for 114, and 44 + 10 + 30 + 10 = 94 in height. Counting the inactive child would make both
    // far larger.
    EXPECT_EQ(RectOf("Column").Size(), Vec2(114, 94));
    EXPECT_EQ(CentreOf("B") - CentreOf("A"), Vec2(54, 0));
    EXPECT_EQ(CentreOf("C") - CentreOf("A"), Vec2(0, -24));
    // The column is centred, so its lower edge is 47 below the middle; 5 of padding and half of
    // Foot's 30 lead back up to -27.
    EXPECT_EQ(CentreOf("Foot"), Screen::Size() / 2.f + Vec2(0, -27));
}

TEST_F(WidgetsTest, AWidgetsWorldPositionFollowsTheCameraAndTheWindow) {
    Object& camera = Instantiate("MainCamera");
    Show(R"({"name": "Corner", "rect": {"anchor": [1, 1], "at": [-72, -72]}})");
    camera.SetX(20);
    Screen::SetSize({2160, 1080});
    RunFrames();
    // The inset of 72 becomes 108 pixels, a scale of 1.5, which puts the corner 972 by 432 pixels
    // from the centre. At 108 pixels to a world unit that is 9 by 4, and the camera's x of 20
    // makes it 29 and 4.
    EXPECT_NEAR(canvas->Find("Corner")->Position().x, 29, 1e-3);
    EXPECT_NEAR(canvas->Find("Corner")->Position().y, 4, 1e-3);
    EXPECT_EQ(CentreOf("Corner"), Vec2(2160 - 108, 1080 - 108));
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    Show(R"({"name": "Name", "extends": "Ui/TextField", "with": {"maxLength": 3}})");
    const auto type = [this](const std::string& text) {
        Input::Push({.type = Event::TEXT, .text = text});
        RunFrames();
    };
    // The field has not been tapped yet, so this letter must be lost.
    type("x");
    Tap(CentreOf("Name"));
    // The limit counts characters and not bytes: a国王 fits and b is dropped. Backspace then removes
    // the whole of 王, which is three bytes in UTF-8.
    type("a国王b");
    PressKey(Key::BACKSPACE);
    EXPECT_EQ(Get<TextField>("Name").GetText(), "a国");
}

TEST_F(WidgetsTest, ATermFollowsTheLanguage) {
    Show(R"({"extends": "Ui/Label", "with": {"term": "yes"}})");
    EXPECT_EQ(Widgets::VisibleTexts(), std::vector<std::string>{"Yes"});
    Translations::SetLanguage("zh");
    EXPECT_EQ(Widgets::VisibleTexts(), std::vector<std::string>{"是"});
}

}  // namespace
