/*
 * Opens views through controllers, stacks and closes them, and runs widgets, a pooled scroll list
 * and tweens, on a bare scene that holds little more than the UI camera. The fixture notes how
 * many views are open at each ViewUpdate, so a test shows both that a change was announced and
 * that nothing else was. Motion is checked by letting time pass with Wait and then reading the
 * node, so the seconds in a test and the durations in its markup belong together. Expected
 * failures have to be declared before the call that causes them.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/config/QBPrefabConfig.h"
#include "sdk/framework/view/BaseWidget.h"
#include "sdk/framework/view/ButtonClickHelper.h"
#include "sdk/framework/view/FadeTween.h"
#include "sdk/framework/view/MoveLoopExtensions.h"
#include "sdk/framework/view/UIScrollView.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;

/// Any shipped template without parameters serves as a window.
constexpr const char* kWindow = "Kit/Dim";

// The callback belongs to one view instance. After a close, the view that the next opening returns
// needs its callback set again.
struct PlainView : BaseView {
  void OnClosed() override { onClosed(); }
  Action onClosed;
};

// Asks the binder for a node that the window template does not have, so the opening fails after
// the template itself has loaded.
struct MisfitView : BaseView {
  void Bind(Fields& fields) override { ENGINE_BIND(fields, m_Absent); }
  Ref<Node> m_Absent;
};

struct PlainController : ViewController<PlainView> {
  PlainController() : ViewController(kWindow, ViewLayer::Middle) {}
};

namespace first {
// Shares its class name, its controller name and its template with the other TwinController. Only
// the namespace tells them apart, so a registry that went by a short name would hand out the wrong
// one.
struct TwinController : BaseController {
  TwinController() : BaseController("Twin", kWindow) {}
};
}  // namespace first
namespace second {
struct TwinController : BaseController {
  TwinController() : BaseController("Twin", kWindow) {}
};
}  // namespace second

class FrameworkViewTest : public EngineTest {
 protected:
  // Builds the path QuobinSDK/UICamera, under which views are placed, before any test opens one.
  FrameworkViewTest() {
    RegisterFrameworkComponents();
    Node::Create("QuobinSDK").CreateChild("UICamera").Add<Camera>();
    // Stores the count at each announcement instead of a running total, so that a doubled or a
    // missing announcement changes the length of the list.
    SDKBus::Listen<SDKBus::ViewUpdate>(
        [this](const SDKBus::ViewUpdate& update) { announced.push_back(update.views->size()); });
  }
  // Views that are still open announce their end, so the run must end before the members do.
  ~FrameworkViewTest() override { runtime.reset(); }

  // The controller is a temporary that ends with its statement, while the view stays open. Later
  // calls such as CheckView and CloseAllBut find the view by this name.
  static Ref<BaseView> OpenOn(ViewLayer layer, std::string_view name) {
    const auto view = BaseController(name, kWindow).OpenWindow();
    view->SetLayer(layer);
    return view;
  }

  /// How many views were open at each `ViewUpdate`.
  std::vector<std::size_t> announced;
};

// Expects 1, 0, 1, 0: the first opening, its close, the second opening and its close. Hiding the
// view, showing it again and closing it a second time add nothing.
TEST_F(FrameworkViewTest, EachOpeningAndClosingIsAnnouncedOnce) {
  EXPECT_FALSE(Global::GetController<PlainController>());
  auto& controller = Global::RegistController<PlainController>();
  // Registering a type again hands back the controller that is already there, so callers may
  // register without asking first.
  EXPECT_EQ(&Global::RegistController<PlainController>(), &controller);

  const auto view = controller.Open();
  EXPECT_EQ(view->GetNode().Path(), "QuobinSDK/UICamera/PlainView");
  // A hidden view no longer counts as open for CheckView, yet it still exists, and the next Open
  // shows that same object instead of building another.
  view->Hide();
  EXPECT_FALSE(BaseView::CheckView("PlainView"));
  EXPECT_EQ(controller.Open(), view);
  EXPECT_THAT(BaseView::CheckView(std::vector<std::string>{"Other", "PlainView"}), ElementsAre("PlainView"));

  int closed = 0;
  view->onClosed = [&] { ++closed; };
  controller.Close();
  controller.Close();
  controller.Open()->onClosed = [&] { ++closed; };
  // This close goes by the view's type and past the controller, whose own reference has to become
  // empty all the same.
  BaseView::Close<PlainView>();
  EXPECT_FALSE(controller.GetView());
  EXPECT_EQ(closed, 2);
  EXPECT_THAT(announced, ElementsAre(1, 0, 1, 0));
}

TEST_F(FrameworkViewTest, ControllersOfOneNameInTwoNamespacesAreTwo) {
  auto& one = Global::RegistController<first::TwinController>();
  EXPECT_FALSE(Global::GetController<second::TwinController>());
  auto& other = Global::RegistController<second::TwinController>();
  // The two types are unrelated, so their pointers can only be compared once both are converted to
  // the shared base.
  EXPECT_NE(static_cast<BaseController*>(&one), static_cast<BaseController*>(&other));
  EXPECT_EQ(Global::GetController<first::TwinController>().Get(), &one);
  EXPECT_EQ(Global::GetController<second::TwinController>().Get(), &other);
}

// The second "a" takes the place of the first, so the count stays at 1; "b" makes it 2, and
// CloseAllBut brings it back to 1. Neither the late close of the first view nor the final CloseAll
// adds an entry.
TEST_F(FrameworkViewTest, AReplacedViewLeavesItsSuccessorRegistered) {
  const auto first = OpenOn(ViewLayer::Low, "a");
  OpenOn(ViewLayer::Low, "a");
  const auto other = OpenOn(ViewLayer::Low, "b");
  // The old view closes after its name has passed to the new one. If it removed the entry by name
  // alone, CheckView("a") would fail below.
  first->Close();
  BaseView::CloseAllBut({"a"});
  EXPECT_TRUE(BaseView::CheckView("a"));
  EXPECT_FALSE(other);
  BaseView::CloseAll();
  EXPECT_EQ(Global::UIRoot().ChildCount(), 0);
  EXPECT_THAT(announced, ElementsAre(1, 1, 2, 1));
}

// Low starts at 300 and Middle at 500, and each new view takes the place above the highest in its
// layer. With a at 300 and b at 301, the next free place in Low is 302, while an empty layer
// answers with its first.
TEST_F(FrameworkViewTest, ViewsStackWithinTheirLayerAndAFullLayerIsPacked) {
  const auto a = OpenOn(ViewLayer::Low, "a"), b = OpenOn(ViewLayer::Low, "b");
  EXPECT_EQ(OpenOn(ViewLayer::Middle, "m")->SortLayer(), 500);
  EXPECT_EQ(b->GetNode().Require<Canvas>().order, 301);
  EXPECT_EQ(BaseView::GetTopLayer(ViewLayer::Low), 302);
  EXPECT_EQ(BaseView::GetTopLayer(ViewLayer::Toast), 950);

  // 499 is the last place below Middle, so c would land on 500. The layer is packed first, keeping
  // its order: b comes to 300, a to 301, and c gets 302.
  a->SetSortLayer(499);
  const auto c = OpenOn(ViewLayer::Low, "c");
  // The inner parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::vector{b->SortLayer(), a->SortLayer(), c->SortLayer()}), ElementsAre(300, 301, 302));
}

TEST_F(FrameworkViewTest, AWindowThatCannotBeMadeLeavesNothingBehind) {
  // The fault comes from the MisfitView opening further down, but it has to be expected before it
  // happens.
  ExpectFault("m_Absent");
  // Each of the three openings fails at a different step: no path at all, a path without a
  // template, and a template that lacks a bound node. The first logs its own message, the other
  // two the shared loading error.
  EXPECT_FALSE(BaseController().OpenWindow());
  EXPECT_FALSE(BaseController("a", "No/Such").OpenWindow<PlainView>());
  EXPECT_FALSE(BaseController("a", kWindow).OpenWindow<MisfitView>());
  EXPECT_EQ(Logged("View path is null"), 1);
  EXPECT_EQ(Logged("加载错误"), 2);
  EXPECT_EQ(Global::UIRoot().ChildCount(), 0);
  EXPECT_TRUE(announced.empty());

  // An entry under the view's class name overrides the controller's path: "No/Such" failed above
  // and is now never needed.
  QBPrefabConfig::Instance().prefabInfos = {{0, "PlainView", kWindow}};
  EXPECT_TRUE(BaseController("a", "No/Such").OpenWindow<PlainView>());
}

TEST_F(FrameworkViewTest, AWidgetCoversTheScreenAndItsDelayEndsWhenItIsHidden) {
  const auto widget = BaseView::GetWidget<BaseWidget>("Kit/Spinner", Ui());
  EXPECT_EQ(widget->GetNode().Size(), Canvas::kReferenceSize);
  EXPECT_NEAR(Length(widget->GetNode().ScreenRect().min), 0, .01);

  // The first delay is over before the widget hides at 2 s. The second still has a second to go
  // and is dropped, so showing the widget until 4 s have passed does not run it.
  int ran = 0;
  widget->DelayRun(1, [&] { ++ran; });
  widget->DelayRun(3, [&] { ++ran; });
  Wait(2);
  widget->Hide();
  widget->Show();
  Wait(2);
  EXPECT_EQ(ran, 1);
}

TEST_F(FrameworkViewTest, ClicksReachEveryCallbackBesideAPressScale) {
  Node& node = Build(R"(<Node name="button" size="200,200"><PressScale/></Node>)");
  int clicks = 0;
  ButtonClickHelper::AddClickEvent(node, [&] { ++clicks; });
  // Counts only if the callback is handed the very node it was added to, so a total of 3 also
  // proves the argument.
  ButtonClickHelper::AddClickEvent(node, [&](Node& go) { clicks += &go == &node; });
  // Despite its name, this call leaves the two earlier callbacks in place.
  ButtonClickHelper::AddOnlyClickEvent(node, [&] { ++clicks; });
  Tap("button");
  EXPECT_EQ(clicks, 3);
}

TEST_F(FrameworkViewTest, AButtonScaleShrinksItsNodeAndKeepsADragThatStartsOnItFromTheList) {
  Build(R"(
    <ScrollView name="list" size="300,400">
      <Column name="content" anchor="top" pivot="top" autoSize="Both" spacing="10">
        <Repeat count="10"><Button name="row" size="300,100"/></Repeat>
      </Column>
    </ScrollView>)");
  int clicks = 0;
  // The click is added before the ButtonScale here, so the component has to join the existing
  // listener and not replace it.
  ButtonClickHelper::AddClickEvent(Get("row[3]"), [&] { ++clicks; });
  Get("row[3]").Add<ButtonScale>();
  Node& scaled = Get("row[1]");
  auto& scale = scaled.Add<ButtonScale>();
  scale.pressScale = Vec2(.5f);
  scale.duration = .1f;
  Tap("row[3]");
  EXPECT_EQ(clicks, 1) << "a listener that was there keeps its callbacks";

  const Vec2 from = PixelOf(scaled);
  // Touches are fed with y counted from the opposite edge to PixelOf, hence the flip by the
  // screen's height.
  const Vec2 touched{from.x, Screen::Size().y - from.y};
  Input::Inst().FeedTouch(1, TouchPhase::Began, touched);
  // Twice the duration of .1 s, so the scale has reached its end and can be compared exactly.
  Wait(.2);
  EXPECT_EQ(scaled.Scale(), Vec2(.5f));
  Input::Inst().FeedTouch(1, TouchPhase::Ended, touched);
  Wait(.2);
  EXPECT_EQ(scaled.Scale(), Vec2(1));

  // Towards the first rows, which moves the list on to the later ones.
  const Vec2 onwards = PixelOf(Get("row[0]")) - PixelOf(Get("row[2]"));
  const Vec2 rest = PixelOf(Get("row[0]"));
  // Starts on the row with the ButtonScale, which keeps the drag to itself. The same stroke from
  // row[2], which has none, has to move the list.
  Drag(from, from + onwards, .1);
  Wait(1);
  EXPECT_EQ(PixelOf(Get("row[0]")), rest);
  Drag(PixelOf(Get("row[2]")), PixelOf(Get("row[2]")) + onwards, .1);
  Wait(1);
  EXPECT_NE(PixelOf(Get("row[0]")), rest) << "a row without one still scrolls the list";
}

TEST_F(FrameworkViewTest, CurrencyUtilFillsInTheIconAndTheName) {
  // The placeholder appears twice, and "and" stays in lower case, so upper must apply to the
  // inserted name and not to the whole text.
  Node& node =
      Build(R"(<Image name="a"><Text text="{0} and {0}"/><CurrencyUtil currencyUsage="Money" upper="true"/></Image>)");
  Wait(.1);
  EXPECT_EQ(node.Require<Image>().GetSprite(), Resources::LoadSprite("Kit/Cash"));
  EXPECT_EQ(node.Require<Text>().GetText(), "COINS and COINS");
}

class UIScrollViewTest : public FrameworkViewTest {
 protected:
  UIScrollViewTest() {
    list.AddEvent(eUIScrollViewEvent::InitItem, [this](const EventArgs& args) {
      // A cell can be announced for initialising again when InitItem is called a second time. The
      // check keeps it from gaining a second child.
      if (args[1].ToNode()->ChildCount() == 0) args[1].ToNode()->CreateChild("item");
      filled.push_back(args[0].ToInt());
    });
    list.AddEvent(eUIScrollViewEvent::UpdateItem, [this](const EventArgs& args) {
      filled.push_back(args[0].ToInt());
      lastPlace = args[1].ToNode()->Parent()->AnchoredPosition();
    });
  }

  // Moves the content, gives the list time to notice and empties the record as it returns it, so a
  // call reports only the fills since the last one. The first call after InitItem includes the
  // initial fills unless the record was cleared.
  std::vector<int> FilledAt(Vec2 position) {
    content.SetAnchoredPosition(position);
    Wait(1);
    return std::exchange(filled, {});
  }
  [[nodiscard]] auto Shown() const { return std::ranges::count_if(content.Children(), &Node::ActiveSelf); }

  // Members are initialised in the order they are declared: content is looked up through list, and
  // both have to exist before the constructor's body adds its listeners.
  UIScrollView& list =
      Build(R"(<ScrollView name="list" size="200,200"><UIScrollView/><Node name="content"/></ScrollView>)")
          .Require<UIScrollView>();
  Node& content = list.GetNode().At("content");
  std::vector<int> filled;
  Vec2 lastPlace{0};
};

TEST_F(UIScrollViewTest, RecyclesItsPoolToTheEndAndBack) {
  list.InitScrollViewStyle(eMoveDir::Vertical, 10, 1, 5, 200, 100);
  list.InitItem(9);
  // Nine rows of 100, with 10 before the first and 10 after the last, make 920. Row 8 therefore
  // lies at 10 + 8 * 100 = 810 down.
  EXPECT_EQ(content.Size(), Vec2(200, 920));
  EXPECT_THAT(FilledAt({0, 0}), ElementsAre(0, 1, 2, 3, 4));
  // 720 is the end, 920 less the 200 in view. The five cells now hold rows 4 to 8; row 4 was
  // already filled, so only four are announced. The way back refills from 3 down to 0.
  EXPECT_THAT(FilledAt({0, 720}), ElementsAre(5, 6, 7, 8));
  EXPECT_EQ(lastPlace, Vec2(0, -810));
  EXPECT_THAT(FilledAt({0, 0}), ElementsAre(3, 2, 1, 0));

  // A shorter list keeps all five cells and hides the three it has no entries for.
  list.InitItem(2);
  EXPECT_THAT(FilledAt({0, 0}), ElementsAre(0, 1));
  EXPECT_EQ(content.ChildCount(), 5);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(UIScrollViewTest, ACellPastTheCountIsHiddenAndNotAnnounced) {
  list.InitScrollViewStyle(eMoveDir::Horizontal, 0, 4, 2, 100, 50);
  list.InitItem(9);
  filled.clear();
  // Eight cells stand in four columns of two, and nine entries need five columns. The two cells of
  // column 0 move to column 4 at x = 400: one becomes entry 8, the other would be entry 9 and is
  // hidden, which leaves 7 shown.
  EXPECT_THAT(FilledAt({-300, 0}), ElementsAre(8));
  EXPECT_EQ(lastPlace, Vec2(400, 0));
  EXPECT_EQ(Shown(), 7);
  EXPECT_THAT(FilledAt({0, 0}), ElementsAre(1, 0));
  EXPECT_EQ(Shown(), 8);
}

TEST_F(FrameworkViewTest, MotionsPassThroughTheirMarks) {
  struct Case {
    std::string component;
    double seconds;
    float scale, height, rotation;
  };
  // The result is pasted between "<" and "/>" when the node is built, so a component's attributes
  // travel in the same string as its type.
  const auto stock = [](const char* type) { return fmt::format(R"(SceneChangeTools m_ViewType="{}")", type); };
  // Each row reads a motion at one moment. ReseptMove is read twice, near its height of 1.05 and
  // once it is back at 0. The two rotations fit one pace: 90 degrees in 3.75 s and 180 in 7.5 s.
  const Case cases[] = {
      {stock("MoveType"), .15, 1, -.125f, 0},  {stock("BreatheType"), 2.5, .975f, 0, 0},
      {stock("PupType"), .3, .95f, 0, 0},      {stock("RotateType"), 3.75, 1, 0, 90},
      {stock("ReseptMove"), .1, 1, 1.05f, 0},  {stock("ReseptMove"), 1, 1, 0, 0},
      {stock("PupEffectType"), 1, .02f, 0, 0}, {"EnterRotate", 7.5, 1, 0, 180},
      {"EnterScale", .1, .975f, 0, 0},         {R"(QBViewEnterScale m_EndScale="2")", .5, 2, 0, 0},
  };
  for (const auto& [component, seconds, scale, height, rotation] : cases) {
    SCOPED_TRACE(component);
    const Node& node = Build(fmt::format(R"(<Node name="a"><{}/></Node>)", component));
    Wait(seconds);
    EXPECT_NEAR(node.Scale().x, scale, .005);
    EXPECT_NEAR(node.Position().y, height, .01);
    EXPECT_NEAR(node.Rotation(), rotation, 1);
  }
}

TEST_F(FrameworkViewTest, EndlessMotionsStayWithinTheirBounds) {
  const Node& bubble = Build(R"(<Node name="a"><SceneChangeTools m_ViewType="Bubble"/></Node>)");
  Node& shuttle = Node::Create("shuttle");
  PZW::MoveLoopExtensions::DOMoveXLoop(shuttle, -1, 2, 1);
  Wait(10);
  float farthest = 0, left = 0, right = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Wait(kFrameSeconds);
    farthest = std::max(farthest, std::abs(bubble.Position().y));
    left = std::min(left, shuttle.Position().x);
    right = std::max(right, shuttle.Position().x);
  }
  // Accepts a largest distance from .099 to .201, so the bubble must neither stand still nor drift
  // away. The shuttle has to reach both of its ends and pass neither.
  EXPECT_NEAR(farthest, .15, .051);
  EXPECT_EQ(Vec2(left, right), Vec2(-1, 2));
}

TEST_F(FrameworkViewTest, AFadeRestsOnceThenAlternatesUntilAnyIsStopped) {
  constexpr const char* kLight = R"(<Image name="a" sprite="Kit/White"><FadeTween duration="1"/></Image>)";
  Node &first = Build(kLight), &second = Build(kLight);
  const auto alpha = [](const Node& node) { return node.Require<Image>().GetColor().a; };
  first.Require<FadeTween>().Play(.5f, true, 0);
  // With a duration of 1 s the alpha falls to .5 in the first second, rests there through the
  // next, returns to 1 by the third and is back at .5 by the fourth.
  for (const float expected : {.5f, .5f, 1.f, .5f}) {
    Wait(1);
    EXPECT_NEAR(alpha(first), expected, .02);
  }

  second.Require<FadeTween>().Play(.5f, true, 1);
  // Stopping one fade freezes the other where it is, as its unchanged alpha 1.5 s later shows.
  // Only a fade's own Stop puts its alpha back to 1.
  second.Require<FadeTween>().Stop();
  const float stoppedAt = alpha(first);
  Wait(1.5);
  EXPECT_EQ(alpha(first), stoppedAt);
  EXPECT_EQ(alpha(second), 1);
  first.Require<FadeTween>().Stop();
  EXPECT_EQ(alpha(first), 1);
}

}  // namespace
}  // namespace test
