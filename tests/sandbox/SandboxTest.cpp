#include "tests/sandbox/SandboxTest.h"

#include <httplib.h>

#include <filesystem>

#include "sandbox/Codec.h"

namespace sandbox {

SandboxTest::SandboxTest() {
  options.dataDir = std::filesystem::temp_directory_path() / "twoturn-sandbox-XXXXXX";
  EXPECT_NE(mkdtemp(options.dataDir.data()), nullptr);
  options.resourceDir = std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets/Sandbox";
  options.clock = [this] { return now.load(); };
}

SandboxTest::~SandboxTest() {
  server.reset();
  std::filesystem::remove_all(options.dataDir);
}

Json SandboxTest::Start(const std::string& scenario) {
  options.scenario = scenario;
  server.emplace(options);
  return LogIn();
}

Json SandboxTest::LogIn(const std::string& device) {
  Json login = Data(Post("/user/login", {{"google_id", "ad-id"}, {"bid", device}, {"qudao", nullptr}}));
  token = login.at("access_token");
  return login;
}

SandboxTest::Headers SandboxTest::HeadersFor(const std::string& plain) const {
  return {{"Content-Type", "application/json"},
          {"Authorization", "Basic dHdvdHVybi1zYW5kYm94OnNhbmRib3gtc2VjcmV0"},
          {"sign", Md5(plain)},
          {"accesstoken", token}};
}

SandboxTest::RawReply SandboxTest::Send(const std::string& method, const std::string& target, const Headers& headers,
                                        const std::string& body) {
  httplib::Request request;
  request.method = method;
  request.path = target;
  request.headers.insert(headers.begin(), headers.end());
  request.body = body;

  httplib::Client client(server->Url());
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  const auto reply = client.send(request);
  return reply ? RawReply{reply->status, reply->body} : RawReply{};
}

Json SandboxTest::Request(const std::string& method, const std::string& path, const std::string& plain) {
  const std::string payload = Encipher(plain);
  const RawReply reply =
      method == "GET" ? Send(method, path + "?cdata=" + httplib::detail::encode_query_param(payload), HeadersFor(plain))
                      : Send(method, path, HeadersFor(plain), payload);
  return Json::parse(Decipher(reply.body).value());
}

Json SandboxTest::TryBegin(const std::string& game) {
  return Post("/game/event/begin", {{"game", game}, {"exts", nullptr}});
}

Json SandboxTest::TryEnd(const std::string& game, const Json& exts) {
  return Post("/game/event/end", {{"game", game}, {"exts", exts}});
}

Json SandboxTest::TryDouble(const std::string& game) { return Post("/game/" + game + "/doubled", {{"game", game}}); }

Json SandboxTest::WithdrawPrize(int kind, double total, const std::string& method) {
  return Post("/zhanghu/gudingqiafan",
              {{"shoukuanzhanghao", kAccount}, {"tixianleixing", kind}, {"total", total}, {"zhifufangshi", method}});
}

Json SandboxTest::Data(Json reply) {
  EXPECT_EQ(reply["code"], 0) << reply.dump();
  return std::move(reply["data"]);
}

}  // namespace sandbox
