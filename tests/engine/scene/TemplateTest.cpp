/*
 * Builds trees from XML given in the tests and checks both what comes out and how faults are
 * reported. Panel takes references, a list and a number through Bind(), while Wide reads more
 * attributes than one machine word could track. The fixture registers both before a test uses them
 * as elements. A faulty tree must name its file, line and culprit, and leave no node under the
 * root of the interface.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

class Panel : public Component {
 public:
  // The member names are also the names looked for in the XML. "m_Ok" is found as a node of that
  // name, "m_Title" is pointed elsewhere by an attribute holding a path, and "m_Rows" collects the
  // children of its node.
  void Bind(Fields& fields) override { ENGINE_BIND(fields, m_Ok, m_Title, m_Rows, stay); }

  Ref<Button> m_Ok;
  Ref<Text> m_Title;
  std::vector<Ref<Node>> m_Rows;
  float stay = 1;
};

/// Reads `a0` to `a69`, all but `a2`, which is more attributes than a word has bits.
class Wide : public Component {
 public:
  void Bind(Fields& fields) override {
    for (int i = 0; i < kCount; ++i) {
      // Bits 2 and 66 fall together in a 64-bit word, so if reads were tracked in one word that
      // wraps, reading `a66` would hide that `a2` was never read.
      if (i != 2) fields(fmt::format("a{}", i), values[i]);
    }
  }
  static constexpr int kCount = 70;
  std::array<int, kCount> values{};
};

class Templates : public EngineTest {
 protected:
  Templates() { ComponentRegistry::Register<Panel, Wide>(); }
};

TEST_F(Templates, StylesIncludesAndRepeatsResolveAndFieldsAreWired) {
  const Panel& panel = Build(R"(
    <Panel name="panel" stay="2.5" m_Title="head/text" size="400,300">
      <Style id="big" fontSize="50" size="10,20"/>
      <Node name="head" anchor="fill-top" inset="20,0,40,0" size="0,80" pivot="top">
        <Text name="text" style="big" text="a\nb"/>
      </Node>
      <Include src="Kit/Button" name="m_Ok" label="Fine" pos="5,6"/>
      <Node name="m_Rows"><Repeat count="3" from="1"><Node name="row${i}" pos="0,${i*-10+5}"/></Repeat></Node>
    </Panel>)")
                           .Require<Panel>();

  EXPECT_EQ(panel.stay, 2.5f);
  EXPECT_EQ(panel.m_Title->GetText(), "a\nb");
  EXPECT_EQ(panel.m_Title->Style().fontSize, 50);
  EXPECT_EQ(panel.m_Title->GetNode().Size(), Vec2(10, 20));
  // The width is the parent's 400 less the insets of 20 and 40.
  EXPECT_EQ(Tree("head")[0].rect.z, 340);
  // The left edge is at -200 + 20 = -180 and the right at 200 - 40 = 160, so the middle is -10.
  // The top pivot sits at half the height of 300.
  EXPECT_EQ(Get("head").LocalPosition(), Vec2(-10, 150));
  EXPECT_EQ(TextOf("m_Ok"), "Fine");
  EXPECT_EQ(panel.m_Ok->GetNode().AnchoredPosition(), Vec2(5, 6));
  ASSERT_EQ(panel.m_Rows.size(), 3u);
  EXPECT_EQ(panel.m_Rows[2]->Name(), "row3");
  // The repeat counts from 1, so the third row has i = 3 and stands at 3 * -10 + 5 = -25.
  EXPECT_EQ(panel.m_Rows[2]->AnchoredPosition().y, -25);
}

/// A `<Wide>` with attributes `a0` to `a{count - 1}`, but for `a{left}`.
std::string WideElement(int count, int left = -1) {
  std::string element = "<Wide name=\"x\"";
  for (int i = 0; i < count; ++i) {
    if (i != left) element += fmt::format(" a{}=\"{}\"", i, i);
  }
  return element + "/>";
}

TEST_F(Templates, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
  // The first has `a0` to `a69`, of which only `a2` goes unread. The second leaves out `a2` and
  // adds `a70`, past the last one read. Both are named variables because the cases keep pointers
  // into them.
  const std::string wide = WideElement(Wide::kCount), wider = WideElement(Wide::kCount + 1, 2);
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Image name="x" sprite="No/Such"/>)", "No/Such"},
      {R"(<Image name="x" sprit="Kit/White"/>)", "'sprit'"},
      {R"(<Wobble name="x"/>)", "<Wobble>"},
      {R"(<Panel name="x"/>)", "'m_Ok'"},
      {R"(<Node name="x" size="wide"/>)", "wide"},
      {R"(<Node name="x" style="none"/>)", "'none'"},
      {R"(<Node name="${x}"/>)", "${x}"},
      {R"(<Include src="No/Such" name="x"/>)", "No/Such.xml"},
      {R"(<Include src="Kit/Button" name="x" label="" lable="a"/>)", "'lable'"},
      {R"(<Node name="x></Node>)", ""},
      {wide.c_str(), "'a2'"},
      {wider.c_str(), "'a70'"},
  };
  ExpectFault("test.xml");
  for (const auto& [line, culprit] : cases) {
    const std::string xml = fmt::format("<Node name=\"root\">\n\n{}</Node>", line);
    EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<std::runtime_error>(
                                         AllOf(testing::StartsWith("test.xml:3: "), testing::HasSubstr(culprit))))
        << line;
    EXPECT_EQ(Ui().ChildCount(), 0);
  }

  ExpectFault("No/Such");
  // Unlike Build(), which throws, this gives null for a missing template and logs the fault.
  EXPECT_EQ(Resources::Instantiate("No/Such"), nullptr);
  EXPECT_EQ(Logged("There is no Template 'No/Such'"), 1);
}

}  // namespace
}  // namespace test
