#include "engine/scene/Template.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

class Panel : public Component {
 public:
  void Bind(Fields& fields) override { ENGINE_BIND(fields, m_Ok, m_Title, m_Rows, stay); }

  Ref<Button> m_Ok;
  Ref<Text> m_Title;
  std::vector<Ref<Node>> m_Rows;
  float stay = 1;
};

class Templates : public EngineTest {
 protected:
  Templates() { ComponentRegistry::Register<Panel>(); }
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
  EXPECT_EQ(Tree("head")[0].rect.z, 340);
  EXPECT_EQ(Get("head").LocalPosition(), Vec2(-10, 150));
  EXPECT_EQ(TextOf("m_Ok"), "Fine");
  EXPECT_EQ(panel.m_Ok->GetNode().AnchoredPosition(), Vec2(5, 6));
  ASSERT_EQ(panel.m_Rows.size(), 3u);
  EXPECT_EQ(panel.m_Rows[2]->Name(), "row3");
  EXPECT_EQ(panel.m_Rows[2]->AnchoredPosition().y, -25);
}

TEST_F(Templates, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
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
  EXPECT_EQ(Resources::Instantiate("No/Such"), nullptr);
  EXPECT_EQ(Logged("There is no Template 'No/Such'"), 1);
}

}  // namespace
}  // namespace test
