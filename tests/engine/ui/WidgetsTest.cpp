/*
 * Builds small interfaces from XML and works them with touches, keys and wheel turns. Positions
 * are given from kMiddle, where the built nodes are centred unless their XML places them
 * elsewhere. Gestures go through the helpers of EngineTest, or straight to Input where their
 * timing matters, and the tests then read clicks, values and rectangles.
 */
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

// The centre of a screen of 750 by 1334.
constexpr Vec2 kMiddle{375, 667};

class Hole : public Component, public HitFilter {
  // Refuses touches within 20 units of the middle, which then go to what lies below.
  [[nodiscard]] bool TakesTouch(Vec2 point) const override { return Length(point - kMiddle) > 20; }
};

class Widgets : public EngineTest {
 protected:
  static std::string HitAt(Vec2 offset) {
    const Node* hit = Input::HitTest(kMiddle + offset);
    return hit ? hit->Name() : "";
  }
  void CountClicks(std::string_view target) {
    Get(target).Require<Button>().onClick.Add([this] { ++clicks; });
  }

  int clicks = 0;
};

TEST_F(Widgets, ATouchGoesToTheTopmostThingThatTakesIt) {
  // Sizes count from the centre: at 30 the clip of 40 has already ended at 20, while hitPadding
  // stretches the same size to 20 + 20 = 40. A square of 100 turned by 45 degrees reaches 50 along
  // the diagonal, but (45, 45) lies 63.6 out. An Image lets touches through unless it blocks.
  const std::tuple<const char*, Vec2, const char*> cases[] = {
      {R"(<Button name="a" size="100"/><Button name="b" size="100"/>)", {0, 0}, "b"},
      {R"(<Button name="a" size="100"><Canvas order="5"/></Button><Button name="b" size="100"/>)", {0, 0}, "a"},
      {R"(<Button name="a" size="100"/><Image name="b" size="100"/>)", {0, 0}, "a"},
      {R"(<Button name="a" size="100"/><Image name="b" size="100" blocks="true"/>)", {0, 0}, "b"},
      {R"(<Button name="a" size="100"><CanvasGroup touchable="false"/></Button>)", {0, 0}, ""},
      {R"(<Node name="a" size="40" clip="true"><Button name="b" size="100"/></Node>)", {30, 0}, ""},
      {R"(<Button name="a" size="40" hitPadding="20"/>)", {30, 0}, "a"},
      {R"(<Button name="a" size="100" rotation="45"/>)", {45, 45}, ""},
      {R"(<Button name="a" size="100" scale="0"/>)", {0, 0}, ""},
  };
  for (const auto& [xml, offset, expected] : cases) {
    Node& root = Build(fmt::format(R"(<Node name="root">{}</Node>)", xml));
    EXPECT_EQ(HitAt(offset), expected) << xml;
    root.Destroy();
  }

  Build(R"(<Node name="root"><Button name="a" size="100"/><Image name="shade" size="100" blocks="true"/></Node>)");
  EXPECT_THROW(Tap("a"), DriveError);
  Get("shade").Add<Hole>();
  EXPECT_EQ(HitAt({0, 0}), "a");
  EXPECT_EQ(HitAt({40, 0}), "shade");
}

TEST_F(Widgets, AClickNeedsItsPressAndReleaseOnTheButtonHoweverFast) {
  Build(R"(<Button name="b" size="100"><PressScale/></Button>)");
  CountClicks("b");
  // Three presses that are no click: released outside, begun outside, and cut off by the
  // background.
  Drag(kMiddle, kMiddle + Vec2(200, 0), .1);
  Drag(kMiddle + Vec2(200, 0), kMiddle, .1);
  Input::Inst().FeedTouch(1, TouchPhase::Began, kMiddle);
  Wait(.1);
  Background(1);
  Wait(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Get("b").Scale(), Vec2(1));

  // 48 lies inside the half width of 50 until PressScale shrinks the button, and the release must
  // still count.
  Drag(kMiddle + Vec2(48, 0), kMiddle + Vec2(48, 0), 1);
  EXPECT_EQ(clicks, 1) << "the button has shrunk away from under the finger";

  // Two whole taps arrive before a frame runs, and both must count: 1 + 2 = 3.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    Input::Inst().FeedTouch(1, phase, kMiddle);
  }
  Wait(4 * kFrameSeconds);
  EXPECT_EQ(clicks, 3);
}

TEST_F(Widgets, AListScrollsCoastsAndRestsAtItsEndWithoutClicking) {
  Build(R"(
    <ScrollView name="list" size="300,400">
      <Column name="content" anchor="top" pivot="top" autoSize="Both" spacing="10">
        <Repeat count="10"><Button name="row" size="300,100"/></Repeat>
      </Column>
    </ScrollView>)");
  CountClicks("row[2]");
  // This row starts at 9 * (100 + 10) = 990, far below the 400 in view.
  EXPECT_FALSE(CanTap("row[9]"));

  // The finger covers 220 of the 1090 - 400 = 690 that can scroll; coasting does the rest and
  // stops at the end. The row under the finger loses its press to the scrolling.
  Drag(PixelOf(Get("row[2]")), PixelOf(Get("row[0]")), .1);
  Wait(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(Get("row[9]").ScreenRect().min.y, Get("list").ScreenRect().min.y, .01);
  EXPECT_TRUE(CanTap("row[9]"));

  Input::Inst().FeedScroll(kMiddle, {0, 100});
  Tap("row[2]");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AnInputEditsWholeCharactersAndKeepsTheCaretInView) {
  InputField& field = Build(R"(
    <InputField name="field" size="200,80" limit="30">
      <Text name="label" anchor="fill"/><Text name="placeholder" text="Name"/>
    </InputField>)")
                          .Require<InputField>();
  EXPECT_THROW(Type("x"), DriveError);

  Tap("field");
  // The stray byte and the line break are dropped, which leaves "añb". Left and Backspace then
  // take out both bytes of ñ, Home and Delete take the a, and "<b>" goes in front of the b.
  Type("añ\xff\nb");
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) Input::Inst().FeedKey(key);
  Type("<b>");
  EXPECT_EQ(field.GetText(), "<b>b");
  EXPECT_FALSE(Sees("placeholder"));

  Input::Inst().FeedKey(Key::End);
  // 4 characters and 25 more leave room for one under the limit of 30, so x stays and yz is
  // dropped. The label shows the tail that fits its width.
  Type(std::string(25, 'w') + "xyz");
  EXPECT_EQ(field.GetText().size(), 30u);
  EXPECT_THAT(TextOf("label"), testing::MatchesRegex("w{3,9}x"));

  Touch({5, 5});
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(Widgets, ASliderFollowsTheFingerAndAToggleFlips) {
  Build(R"(
    <Node name="root">
      <Slider name="slider" size="200,40" min="10" max="20"><Node name="handle"/></Slider>
      <Toggle name="toggle" size="80" pos="0,200"><Node name="checkmark"/></Toggle>
    </Node>)");
  // 50 right of the centre is 150 of 200, so the value is 10 + .75 * 10 = 17.5.
  Drag(kMiddle, kMiddle + Vec2(50, 0), .1);
  EXPECT_NEAR(Get("slider").Require<Slider>().Value(), 17.5, .01);
  EXPECT_NEAR(Get("handle").LocalPosition().x, 50, .01);

  EXPECT_FALSE(Sees("checkmark"));
  Tap("toggle");
  EXPECT_TRUE(Sees("checkmark"));
}

TEST_F(Widgets, TheCanvasGrowsWithTheScreenWithinItsShapes) {
  // The height stays 1334 while the width follows the window, as in 1334 * 1080 / 1920 = 750.4, up
  // to three quarters of the height, 1000.5. A very narrow window keeps the width at 750 and grows
  // the height, up to 1750.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1080, 1920}, {750.4, 1334}}, {{1920, 1080}, {1000.5, 1334}}, {{300, 2000}, {750, 1750}}};
  for (const auto& [window, canvas] : cases) {
    Screen::Inst().Resize(static_cast<int>(window.x), static_cast<int>(window.y));
    Canvas::Fit(Ui());
    EXPECT_LT(Length(Ui().Size() - canvas), .1);
    EXPECT_LT(Length(Ui().ScreenRect().Size() - Screen::Size()), .1);
  }
}

TEST_F(Widgets, TextWrapsAtBlanksAndShowsStrayTagsAsTheyAre) {
  Text& text = Build(R"(<Text name="t" fontSize="40" wrap="true" autoSize="Height" size="200,0"/>)").Require<Text>();
  text.SetText("one two three four five");
  EXPECT_EQ(text.GetNode().Size().y, 150);
  EXPECT_EQ(text.WidthOf("<color=#ff0000>a</color>"), text.WidthOf("a"));
  EXPECT_FLOAT_EQ(text.WidthOf("<size=80>a"), 2 * text.WidthOf("a"));
  // A closing tag without its opening one and a size that is no number are shown as text, hence
  // the width.
  EXPECT_GT(text.WidthOf("</color>a<size=x>"), 10 * text.WidthOf("a"));
  EXPECT_FLOAT_EQ(text.WidthOf("网络"), 80) << "from the fallback font";

  // Broken UTF-8, a huge size and a long word without a blank: the check is that drawing them
  // comes to an end.
  text.SetText("\xf0\x9f<size=1e30>\xc0\x80<b>\xed\xa0\x80" + std::string(100'000, 'W'));
  Capture();
}

}  // namespace
}  // namespace test
