#include "platform/standin/Desktop.h"

#include <cctype>
#include <stdexcept>

#include "engine/render/Camera.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kCameraDepth = 3;

struct Overlay {
  Overlay() { camera->Add<Camera>().depth = kCameraDepth; }

  Ref<Node> camera = Node::Create("PhoneCamera");
};

}  // namespace

Node& ShowOverApp(std::string_view path) {
  Node* node = Resources::Instantiate(path, Single<Overlay>().camera);
  if (!node) throw std::runtime_error(fmt::format("cannot show {}", path));
  return *node;
}

void Later(Action action) { AfterRealTime(0, std::move(action)); }

std::string EscapeForLink(std::string_view text) {
  std::string escaped;
  // Unsigned, because `isalnum` is undefined for negative values. Bytes are escaped singly, so a
  // two-byte UTF-8 "é" becomes "%C3%A9".
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

}  // namespace platform
