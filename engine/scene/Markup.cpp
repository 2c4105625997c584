/*
 * Reads XML into plain elements with pugixml, then expands them until no parameters, styles,
 * includes, repeats or conditions are left. Expansion recurses: ExpandFile binds a file's
 * parameters in a new Scope, ExpandInto resolves one element and its children, and an include
 * leads back to ExpandFile. The Scope goes by reference, so a style declared in a file is known to
 * what follows it there, while a repeat works on a copy. A Library fetched through Single keeps
 * the files and shared styles already read.
 */
#include "engine/scene/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <pugixml.hpp>
#include <ranges>

#include "engine/core/Singles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"

namespace engine::Markup {
namespace {

constexpr int kDeepestInclude = 16;

// The transparent std::less<> lets `find` and `contains` take a string_view without building a
// string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

// Holds a view and a reference, so the text and the file name must outlive it.
class Reader {
 public:
  Reader(std::string_view xml, const std::string& file) : m_xml(xml), m_file(file) {}

  /// Offsets only grow, so the lines are counted once.
  std::string OriginAt(std::ptrdiff_t offset) {
    // A smaller offset than the last would wrap to a huge length and count to the end of the text.
    // Convert therefore takes an element's origin before it goes down to the children.
    const std::string_view passed = m_xml.substr(m_counted, offset - m_counted);
    m_line += std::ranges::count(passed, '\n');
    m_counted += passed.size();
    return fmt::format("{}:{}", m_file, m_line);
  }

  Element Convert(const pugi::xml_node& node) {
    Element element{.tag = node.name(), .origin = OriginAt(node.offset_debug())};
    for (const auto& attribute : node.attributes()) element.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto& child : node.children()) {
      // By default pugixml drops comments and the blank space between tags, so indentation does
      // not end up here.
      if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
      element.children.push_back(Convert(child));
    }
    return element;
  }

 private:
  std::string_view m_xml;
  const std::string& m_file;
  std::size_t m_counted = 0;
  std::ptrdiff_t m_line = 1;
};

/// What is known at one place in a file.
struct Scope {
  Table<std::string> variables;
  Table<Element> styles;
  int includeDepth = 0;
};

const std::string& Require(const Element& element, std::string_view name) {
  const auto* attribute = element.Find(name);
  if (!attribute) element.Fail(fmt::format("<{}> needs the attribute '{}'", element.tag, name));
  return attribute->value;
}

int IntegerOf(const Element& element, std::string_view name) {
  int value = 0;
  if (!Fields::Parse(Require(element, name), value)) element.Fail(fmt::format("'{}' must be a whole number", name));
  return value;
}

// Erasing first keeps the name unique and lets the new value win. `attribute` must not lie in
// `element` itself, since the erase would shift it.
void Put(Element& element, const Element::Attribute& attribute) {
  std::erase_if(element.attributes, [&](const auto& old) { return old.name == attribute.name; });
  element.attributes.push_back(attribute);
}

std::optional<std::string> Remove(Element& element, std::string_view name) {
  const auto* attribute = element.Find(name);
  if (!attribute) return std::nullopt;
  std::string value = attribute->value;
  element.attributes.erase(element.attributes.begin() + (attribute - element.attributes.data()));
  return value;
}

/// "name", or a number as in "i*120-60".
std::string Evaluate(std::string_view expression, const Element& element, const Scope& scope) {
  // The expression must start with a variable, and the other operands must be numbers. Operators
  // apply from left to right without precedence: "i*120-60" with i = 2 gives 240, then 180.
  const auto operation = expression.find_first_of("*+-");
  const auto variable = scope.variables.find(expression.substr(0, operation));
  if (variable == scope.variables.end()) element.Fail(fmt::format("${{{}}} is not known here", expression));
  // A lone variable is returned as text, so it need not be a number.
  if (operation == expression.npos) return variable->second;

  float value = 0, operand = 0;
  bool valid = Fields::Parse(variable->second, value);
  for (std::string_view rest = expression.substr(operation); valid && !rest.empty();) {
    // The search starts at 2, behind the operator and one more character, so that a sign stays
    // with its number: "*-5" is one step with the operand "-5".
    const auto next = std::min(rest.find_first_of("*+-", 2), rest.size());
    valid = Fields::Parse(rest.substr(1, next - 1), operand);
    value = rest[0] == '*' ? value * operand : rest[0] == '+' ? value + operand : value - operand;
    rest.remove_prefix(next);
  }
  if (!valid) element.Fail(fmt::format("${{{}}} cannot be worked out", expression));
  // Adding zero turns a negative zero, as from 0*-5, into a plain one.
  return fmt::format("{}", value + 0.f);
}

/// The element without its children, its variables filled in.
Element Substitute(const Element& source, const Scope& scope) {
  Element element{source.tag, source.origin, source.attributes};
  for (auto& [name, value, fromStyle] : element.attributes) {
    for (auto open = value.find("${"); open != value.npos; open = value.find("${", open)) {
      const auto close = value.find('}', open);
      if (close == value.npos) source.Fail("a ${ is not closed");
      const std::string result = Evaluate(std::string_view(value).substr(open + 2, close - open - 2), source, scope);
      value.replace(open, close + 1 - open, result);
      // Continues behind the inserted text, so a "${" within a variable's value is not expanded
      // again. In "a${i}b" with i = 12, `open` goes from 1 to 3 in "a12b".
      open += result.size();
    }
  }
  return element;
}

// Removes both attributes, so that they reach neither the finished element nor the parameter check
// in ExpandFile. Empty and "false" count as false and other text, even "0", as true; a missing
// attribute does not stop the element.
bool PassesConditions(Element& element) {
  const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
  const auto wanted = Remove(element, "if"), unwanted = Remove(element, "unless");
  return holds(wanted.value_or("true")) && !holds(unwanted.value_or(""));
}

/// The files that templates share, each read once.
class Library {
 public:
  const Element& Included(const Element& include) {
    const std::string file = Require(include, "src") + ".xml";
    // The reference stays good while nested includes add files, since std::map does not move its
    // elements.
    if (const auto known = m_files.find(file); known != m_files.end()) return known->second;
    const auto xml = Resources::ReadText(file);
    if (!xml) include.Fail(fmt::format("there is no template {}", file));
    // The right side is evaluated first, so a file that fails to read leaves no empty entry
    // behind.
    return m_files[file] = Read(*xml, file);
  }

  void ApplyStyles(Element& element, const Table<Element>& local) {
    const std::string ids = Remove(element, "style").value_or("");
    const auto words = Fields::Words(ids);
    // Attributes already present are kept, so the element's own win over its styles, and walking
    // backwards lets later styles win over earlier ones. With style="a b", where both set a size,
    // b's is used.
    for (const std::string_view id : std::views::reverse(words)) {
      // A local style hides the shared one of the same name entirely; the two are not merged.
      const Table<Element>& styles = local.contains(id) ? local : SharedStyles();
      const auto style = styles.find(id);
      if (style == styles.end()) element.Fail(fmt::format("there is no style '{}'", id));
      for (const auto& attribute : style->second.attributes) {
        // The flag tells ExpandFile not to reject a styled attribute that the template has no
        // parameter for.
        if (!element.Find(attribute.name)) element.attributes.push_back({attribute.name, attribute.value, true});
      }
    }
  }

  // Flattens the style's own styles at once, so it can build only on those declared before it. A
  // repeated id replaces the earlier style.
  void Declare(Element style, Table<Element>& styles) {
    // A copy, because Remove erases the attribute that Require refers to.
    const std::string id = Require(style, "id");
    Remove(style, "id");
    ApplyStyles(style, styles);
    styles[id] = std::move(style);
  }

 private:
  const Table<Element>& SharedStyles() {
    // The flag is set before reading because Declare comes back here through ApplyStyles; that
    // inner call must get the table as filled so far instead of starting over.
    if (std::exchange(m_stylesRead, true)) return m_styles;
    const std::string file = "Styles.xml";
    for (Element& style : Read(Resources::ReadText(file).value_or("<Styles/>"), file).children)
      Declare(style, m_styles);
    return m_styles;
  }

  Table<Element> m_files, m_styles;
  bool m_stylesRead = false;
};

void ExpandInto(const Element& source, Scope& scope, std::vector<Element>& out);

void ExpandChildren(const Element& source, Scope& scope, std::vector<Element>& out) {
  for (const Element& child : source.children) ExpandInto(child, scope, out);
}

bool Declares(const Element& root, std::string_view parameter) {
  return std::ranges::any_of(
      root.children, [&](const Element& child) { return child.tag == "Param" && Require(child, "id") == parameter; });
}

/// Expands the root of a file, with the attributes of `use` as its parameters and its placement.
Element ExpandFile(const Element& root, const Element& use, int includeDepth) {
  // The outermost file has depth 0, so sixteen nested includes pass and the seventeenth fails.
  if (includeDepth > kDeepestInclude) use.Fail("templates include each other without end");
  // Starts without the includer's variables and styles; values come in through the attributes of
  // `use`.
  Scope scope{.includeDepth = includeDepth};
  for (const Element& child : root.children) {
    if (child.tag != "Param") continue;
    // Parameters are bound in order, so a default may use those above it.
    const Element parameter = Substitute(child, scope);
    const std::string& id = Require(parameter, "id");
    const auto* value = use.Find(id) ? use.Find(id) : parameter.Find("default");
    if (!value) use.Fail(fmt::format("the parameter '{}' needs a value", id));
    scope.variables[id] = value->value;
  }

  std::vector<Element> expanded;
  ExpandInto(root, scope, expanded);
  // A condition can leave no root and a repeat can make several, so the count is checked after
  // expansion.
  if (expanded.size() != 1 || !expanded[0].Find("name")) root.Fail("a template's root is one node with a name");
  for (const auto& attribute : use.attributes) {
    if (IsNodeAttribute(attribute.name)) {
      // Placement set where the template is used replaces what its root says.
      Put(expanded[0], attribute);
    } else if (!attribute.fromStyle && attribute.name != "src" && !scope.variables.contains(attribute.name)) {
      use.Fail(fmt::format("{} has no parameter '{}'", Require(use, "src"), attribute.name));
    }
  }
  return std::move(expanded[0]);
}

// `repeat` has the substituted attributes and `source` the children. The scope is a copy, so the
// loop variable and styles declared inside end with the repeat.
void ExpandRepeat(const Element& source, const Element& repeat, Scope scope, std::vector<Element>& out) {
  const int from = repeat.Find("from") ? IntegerOf(repeat, "from") : 0;
  const int end = from + IntegerOf(repeat, "count");
  // From 2 with a count of 3 the variable is 2, 3 and 4; a count of zero or less adds nothing.
  for (int i = from; i < end; ++i) {
    scope.variables[repeat.Find("var") ? Require(repeat, "var") : "i"] = std::to_string(i);
    ExpandChildren(source, scope, out);
  }
}

void ExpandInto(const Element& source, Scope& scope, std::vector<Element>& out) {
  if (source.tag == "Param") return;
  Library& library = Single<Library>();
  Element element = Substitute(source, scope);
  // Conditions may use variables, so they follow substitution. They come before the rest so that a
  // dropped element declares no style and reads no file.
  if (!PassesConditions(element)) return;
  if (element.tag == "Style") return library.Declare(std::move(element), scope.styles);
  if (element.tag == "Repeat") return ExpandRepeat(source, element, scope, out);

  if (element.tag == "Include") {
    const Element& root = library.Included(element);
    // A template with a "style" parameter receives the attribute as a value; otherwise the styles
    // apply to the include itself.
    if (!Declares(root, "style")) library.ApplyStyles(element, scope.styles);
    element = ExpandFile(root, element, scope.includeDepth + 1);
  } else {
    library.ApplyStyles(element, scope.styles);
  }
  // Children written inside an include go behind the template's own and see the including file's
  // scope.
  ExpandChildren(source, scope, element.children);
  out.push_back(std::move(element));
}

}  // namespace

Element Read(std::string_view xml, const std::string& file) {
  Reader reader(xml, file);
  pugi::xml_document document;
  // load_buffer parses a copy, which leaves `xml` unchanged for the line count.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw TemplateError(fmt::format("{}: {}", reader.OriginAt(result.offset), result.description()));
  return reader.Convert(document.document_element());
}

// The empty `use` supplies no values, so each parameter of the outermost file needs a default.
Element Expand(const Element& root) { return ExpandFile(root, Element{.origin = root.origin}, 0); }

// ExpandFile passes these names on to an included root; others written on an include must be
// parameters, apart from "src".
bool IsNodeAttribute(std::string_view name) {
  constexpr std::array<std::string_view, 11> kNames{"name",  "anchor",   "pivot",  "pos",  "size",      "inset",
                                                    "scale", "rotation", "active", "clip", "hitPadding"};
  return std::ranges::find(kNames, name) != kNames.end();
}

}  // namespace engine::Markup
