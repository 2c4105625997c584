#pragma once

#include "engine/storage/JsonValue.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"

namespace test {

/// The SDK on the stand-ins, without a login, before a server that accepts analytics and ad statistics.
class PhoneTest : public RuntimeTest {
 protected:
  /// Ends any run, and begins one on the same data folder with the SDK's root object loaded.
  void Start(Platform device = Platform::Android, double secondsLater = 0);
  /// The server's answer to `path` from now on.
  void AnswerWith(const std::string& path, int code);
  /// The deciphered bodies that have reached `path` since it was last asked about.
  std::vector<JsonValue> TakePosts(const std::string& path);

  LoopbackServer server;
  std::unique_ptr<Runtime> runtime;

 private:
  OrderedMap<std::size_t> m_seen;
};

}  // namespace test
