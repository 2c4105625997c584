/*
 * Tests the sandbox as an HTTP server: its cipher, the checks on headers and bodies, sessions,
 * stored books, scenario errors, pictures, reply hooks, concurrency and shutdown. Requests go out
 * enciphered with matching headers, and some tests use Send directly to break one part or to read
 * the raw status. Callbacks such as error, served and utcOffset can run on the server's threads,
 * so what they share with a test is locked or atomic. Restarting on the same options shows what
 * survives in the books.
 */
#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "sandbox/Codec.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using SandboxServer = SandboxTest;

// Looks for the last colon, because the one after the scheme comes first.
int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// From `openssl enc -aes-128-cbc -a -A`, with the halves of the MD5 of nothing as key and IV.
TEST(SandboxCodec, AgreesWithOpenSslsCommand) {
  // The sixteen-byte text fills a block exactly, so padding adds another whole block to its cipher
  // text.
  const std::pair<const char*, const char*> vectors[] = {
      {"{}", "ZRii8Jq1Ivc7eA/77vtqiA=="},
      {"0123456789abcdef", "X/pq/sKg0/gKUcboONFYOfq0ScJYTacPNSURAOE5iWw="},
      {R"({"shijian":"开发者消耗"})", "uyKOMofaC2iJMCE7SpWuhXrFG3KLuLn7qCR7WSuSBbo="}};
  for (const auto& [plain, cipher] : vectors) {
    EXPECT_EQ(Encipher(plain), cipher);
    EXPECT_EQ(Decipher(cipher), plain);
  }
  EXPECT_EQ(Md5("{}"), "99914b932bd37a50b983c5e7c90ae93b");
  // Failure is nullopt and not an empty string, so bad input cannot pass for an empty message.
  // AAAA is proper Base64 but yields three bytes, less than a block.
  for (const char* bad : {"", "====", "abc", "not base", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    EXPECT_EQ(Decipher(bad), std::nullopt) << bad;
  }
}

TEST_F(SandboxServer, RefusesWhatIsNotAuthorizedSignedAndWellFormed) {
  Start();
  const std::string body = R"({"game":"sxtcpqrg__jlyd"})";
  for (const auto& [header, status] : {std::pair{"Authorization", 401}, {"sign", 400}, {"accesstoken", 401}}) {
    Headers headers = HeadersFor(body);
    // Flips one bit of the last character, so the header keeps its length but no longer fits.
    // Erasing it afterwards must lead to the same status.
    headers[header].back() ^= 1;
    EXPECT_EQ(Send("POST", "/game/event/end", headers, Encipher(body)).status, status) << header;
    headers.erase(header);
    EXPECT_EQ(Send("POST", "/game/event/end", headers, Encipher(body)).status, status) << header;
  }
  // The signature fits this body, but the body was sent without being enciphered.
  EXPECT_EQ(Send("POST", "/game/event/end", HeadersFor(body), body).status, 400);

  // A hundred thousand nested arrays would exhaust the stack of a parser that recurses, so depth
  // has to be refused like any other malformed body.
  const std::string deep = R"({"exts":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& bad : {std::string("[]"), std::string("{"), std::string(R"({"game":7})"), deep}) {
    EXPECT_EQ(CodeOf(Request("POST", "/game/event/end", bad)), Code::BadRequest);
  }
  EXPECT_EQ(CodeOf(Get("/game/event/end")), Code::NotFound);
  EXPECT_EQ(CodeOf(TryEnd("chess")), Code::NotOffered);
  // Level 0 shows that none of the refused requests was counted as a play.
  EXPECT_EQ(Begin("sxtcpqrg__jlyd")["level"], 0);
}

TEST_F(SandboxServer, AWriteThatTheDiskRefusesIsAnsweredAsTheServersFaultAndToldWithTheStatusSent) {
  // Guards both lists, since the callbacks may run on the server's threads while the test reads.
  std::mutex heard;
  std::vector<std::string> errors;
  std::vector<std::pair<int, int>> sent;
  // The temporary lock lives until the end of the full expression, so it still covers the
  // push_back after the comma.
  options.error = [&](const std::string& text) { (void)std::scoped_lock(heard), errors.push_back(text); };
  options.served = [&](const Exchange& exchange, int status) {
    (void)std::scoped_lock(heard), sent.emplace_back(status, exchange.code);
  };
  const Json first = Start(R"({"player": {"coins": 70}})");

  // A limit on the size of a file fails the write of the books' log as a full disk does.
  const auto usual = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers the soft limit alone; keeping the hard limit is what allows the old value to be
  // restored. SIGXFSZ is ignored meanwhile, because by default it would end the process instead of
  // letting the write fail.
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const RawReply refused =
      Send("POST", "/user/login", HeadersFor(R"({"bid":"device-1"})"), Encipher(R"({"bid":"device-1"})"));
  // The limit holds for the whole process, so it is lifted before any check can leave the test
  // early.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, usual);

  EXPECT_EQ(refused.status, 500);
  EXPECT_EQ(CodeOf(Json::parse(Decipher(refused.body).value_or("{}"))), Code::Internal);
  {
    // Released at the end of this block. Held across the LogIn below, it would block the `served`
    // callback, which takes the same mutex.
    const std::scoped_lock lock(heard);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("the books cannot be written, so POST /user/login failed"));
    EXPECT_EQ(sent.back(), std::pair(500, 500));
  }
  EXPECT_EQ(LogIn()["zhanghuyue"], first["zhanghuyue"]) << "the books as they were";
  const std::scoped_lock lock(heard);
  EXPECT_EQ(sent.back(), std::pair(200, 0));
}

TEST_F(SandboxServer, KeepsEachDevicesPlayerAcrossRestartsAndCountsDaysInItsZone) {
  // Atomic because the server reads it through the callback while the test changes it. Eight hours
  // turn noon UTC into 20:00.
  std::atomic<int> offset = 8 * kSecondsPerHour;
  options.utcOffset = [&offset] { return offset.load(); };
  Json first = Start(R"({"player": {"coins": 70, "cents": 29}})");
  EXPECT_EQ(first["now"], "2026-03-02 20:00:00");
  EXPECT_EQ(first["zhanghuyue"].dump(), R"([{"zichanleixing":0,"currency":"GOLD","total":70.0},)"
                                        R"({"zichanleixing":8,"currency":"USD","total":0.29}])");
  EXPECT_NE(LogIn("device-2")["uk"], first["uk"]);

  // One second before local midnight, so the restart below still falls on the first day.
  now += 4 * kSecondsPerHour - 1;
  const std::string url = server->Url();
  // The scenario's balance is for new players; this one keeps the 70 coins from the first start.
  Json again = Start(R"({"player": {"coins": 999}})");
  EXPECT_EQ(server->Url(), url);
  EXPECT_EQ(again["uk"], first["uk"]);
  EXPECT_EQ(again["zhanghuyue"], first["zhanghuyue"]);
  EXPECT_EQ(again["extensions"].dump(), R"({"active_days":1,"register_days":1})");

  now += 1 + kSecondsPerDay;
  // It is now 03-04 at 00:00 local time. Active days count those with a login, two of them,
  // whereas register days count the calendar from 03-02, three.
  EXPECT_EQ(LogIn()["extensions"].dump(), R"({"active_days":2,"register_days":3})");
  token = first["access_token"];
  // Later logins on the same device have replaced the token of the first.
  EXPECT_EQ(CodeOf(TryBegin("slot")), Code::Unauthorized);

  // Summer time, or a move: the next request already keeps to the new zone.
  offset = 9 * kSecondsPerHour;
  EXPECT_EQ(LogIn()["now"], "2026-03-04 01:00:00");
}

TEST_F(SandboxServer, ASecondDeviceOnASharedAccountHasASessionOfItsOwn) {
  const Json first = Start(R"({"player": {"coins": 70}})");
  EXPECT_NE(LogIn("device-2")["uk"], first["uk"]) << "a new device is a new player unless the account is shared";
  // Back to the first device, as the login above left the token of device-2 in place.
  LogIn();
  const std::string firstToken = token;
  // From here on a new device joins the existing player instead of creating one.
  server->ShareAccount();
  const Json second = LogIn("device-3");
  EXPECT_EQ(second["uk"], first["uk"]);
  EXPECT_EQ(second["zhanghuyue"], first["zhanghuyue"]);
  const std::string secondToken = token;
  // A device's next login replaces its own session only.
  LogIn("device-3");
  for (const auto& [each, standing] : {std::pair{firstToken, true}, {secondToken, false}}) {
    token = each;
    // Asks just whether the session is accepted; any other code still means that the token stands.
    EXPECT_EQ(CodeOf(TryBegin("slot")) != Code::Unauthorized, standing);
  }
}

TEST_F(SandboxServer, ServesSwitchesAndTakesAnalyticsWithoutAToken) {
  Start(R"({"player": {"rewardUser": false}, "entrances": {"Slot": true, "Scratcher": true, "Bubble": false}})");
  token.clear();
  Json strategies = Data(Post("/ab", {{"biz_codes", ""}}));
  // Entrances that the scenario names are forced on or off. Those it leaves out appear in neither
  // list.
  EXPECT_EQ(strategies[0]["fields"].dump(), R"([{"fkey":"RewardModel","fvalue":"0"},)"
                                            R"({"fkey":"force_display","fvalue":"2,3"},)"
                                            R"({"fkey":"force_hide","fvalue":"14"}])");
  // A code without a strategy is passed over, leaving one entry for cashout.
  Json cashOut = Data(Post("/ab", {{"biz_codes", "other,cashout"}}));
  ASSERT_EQ(cashOut.size(), 1u);
  EXPECT_EQ(cashOut[0]["fields"][0]["fkey"], "common_threedays");
  EXPECT_EQ(Parse(cashOut[0]["fields"][0]["fvalue"])[0]["value"], 0.05);
  EXPECT_EQ(cashOut[0]["fields"][1]["fkey"], "common");

  // The log text contains a control character, which must not make the request malformed.
  EXPECT_EQ(CodeOf(Post("/stat", {{"db", "ods_common"}, {"tb", "events"}, {"version", 12}, {"logs", "a\1b"}})), kOk);
}

TEST_F(SandboxServer, ABadScenarioNamesItsFault) {
  // Each message gives the path to the faulty setting, down to the index of a prize. The twin
  // clashes with a default offer, since a scenario's entries are merged with the built-in ones.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"player": {"conis": 1}})", "player.conis is not a known setting"},
      {R"({"player": {"cents": 0.5}})", "player.cents must be a whole number"},
      {R"({"player": {"cents": -1}})", "player.cents must be a whole number"},
      {R"({"entrances": {"Slots": false}})", "entrances.Slots is not a known setting"},
      {R"({"rounds": {"chess": {}}})", "rounds.chess.kind"},
      {R"({"rounds": {"scratch": {"prizes": []}}})", "rounds.scratch.prizes must hold one"},
      {R"({"rounds": {"scratch": {"prizes": [{"coins": 1, "cents": 1}]}}})", "rounds.scratch.prizes[0] names more"},
      {R"({"rounds": {"spin": {"prizes": [{"cents": 50}]}}})", "rounds.spin.prizes[0] is no prize"},
      {R"({"rounds": {"multiple": {"scenes": ["raffle"]}}})", "rounds.multiple.scenes"},
      {R"({"withdraw": {"cash": {"twin": {"cents": 200}}}})", "withdraw.cash must have different amounts"}};
  for (const auto& [scenario, message] : cases) {
    options.scenario = scenario;
    // The constructor itself throws, so a bad scenario never gets as far as serving.
    EXPECT_THAT([&] { Sandbox{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << scenario;
  }
}

TEST_F(SandboxServer, ServesEveryPictureThatItNamesAndNoOtherFile) {
  Start(Json::parse(std::ifstream(options.resourceDir + "/partners.json")).dump());
  // All replies are joined into one text, so that picture addresses are found wherever they are
  // nested.
  std::string replies = Post("/game/config", {{"biz_codes", "shop"}}).dump();
  for (const char* game : {"pieces", "raffle", "spin"}) replies += Begin(game).dump();
  for (const Json& partner : Data(Get("/game/recruit"))) {
    replies += partner.dump() + Get("/game/recruit/" + partner["game"].get<std::string>()).dump();
  }

  std::set<std::string> paths;
  for (std::size_t at = 0; (at = replies.find(server->Url(), at)) != std::string::npos;) {
    at += server->Url().size();
    // An address ends at a quote or at a comma, because several icons share one string.
    paths.insert(replies.substr(at, replies.find_first_of("\",", at) - at));
  }
  // Without this the loop below would pass on an empty set.
  EXPECT_GT(paths.size(), 20u);
  for (const auto& path : paths) EXPECT_TRUE(Send("GET", path).body.starts_with("\x89PNG")) << path;

  // Leaving the folder is refused in plain and in escaped form, even where the path would lead
  // back to a picture.
  for (const char* path : {"/pictures/none.png", "/pictures/../default.json", "/pictures/..%2Fpictures%2Fcash.png"}) {
    EXPECT_EQ(Send("GET", path).status, 404) << path;
  }
}

TEST_F(SandboxServer, AHookRewritesRepliesButNoRefusedRequestIsBooked) {
  Start(R"({"rounds": {"daverevi": {"prizes": [{"coins": 10}]}}})");
  // This hook refuses before anything is booked, so the coins stay at 0.
  server->SetReplyHook(Sandbox::Refusing("/game/event/end", "daverevi", 7));
  EXPECT_EQ(TryEnd("daverevi")["code"], 7);
  EXPECT_EQ(server->Books().coins, 0);

  // This one runs after the booking: its reply already contains the 10 coins.
  server->SetReplyHook([&](const Exchange&) { return SuccessEnvelope(server->Books().coins); });
  EXPECT_EQ(TryEnd("daverevi")["data"], 10);
  EXPECT_EQ(server->Books().coins, 10);

  const Json overdraft = {
      {"zichanleixing", 8}, {"total", 0.5}, {"zhifufangshi", "Paypal"}, {"shoukuanzhanghao", kAccount}};
  // The hook turns the refusal into a success for the client, but the player has no cash, and the
  // books hold no withdrawal.
  EXPECT_EQ(CodeOf(Post("/zhanghu/qiafan", overdraft)), kOk);
  EXPECT_TRUE(server->Books().withdrawals.empty());

  const auto journal = server->Journal("/game/event/end");
  ASSERT_EQ(journal.size(), 2u);
  // The journal keeps the deciphered body and the code that was finally sent, here the 7 from the
  // hook.
  EXPECT_EQ(journal[0].body, R"({"game":"daverevi","exts":null})");
  EXPECT_EQ(journal[0].code, 7);
}

TEST_F(SandboxServer, ABurstOfClientsCannotOverdrawAndTheJournalStaysBounded) {
  constexpr int kClients = 16;
  constexpr int kRequestsEach = 70;
  Start(R"({"player": {"coins": 1000}})");
  std::atomic<int> paid = 0;
  {
    // The threads join when this vector goes out of scope, so every request is finished before the
    // checks.
    std::vector<std::jthread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&] {
        for (int n = 0; n < kRequestsEach; ++n) {
          paid += CodeOf(Post("/zhanghu/jiaoyi", {{"currency", "GOLD"}, {"total", -3}})) == kOk;
        }
      });
    }
  }
  // 16 * 70 = 1120 requests compete for 1000 coins. At 3 each, 333 succeed and 1 coin is left; a
  // balance check apart from its debit could let more through.
  EXPECT_EQ(paid, 333);
  EXPECT_EQ(server->Books().coins, 1);
  EXPECT_EQ(server->Journal().size(), Sandbox::kJournalLength);
}

TEST_F(SandboxServer, OwnsItsPortAndHangsUpOnASilentClientWhenItStops) {
  Start();
  const int port = PortOf(server->Url());
  // With the same options a second sandbox gets a port of its own while the first is running.
  // Asking for the port in use has to throw.
  EXPECT_NE(Sandbox(options).Url(), server->Url());
  options.port = port;
  EXPECT_THAT([&] { Sandbox{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

  // Connects and sends nothing, which would hold up a server that waits for the request to arrive.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Other clients are still served while the silent one is connected.
  Begin("slot");
  server.reset();
  char byte = 0;
  // 0 means that the server closed the connection in an orderly way. If it stayed open, this call
  // would block.
  EXPECT_EQ(recv(silent, &byte, 1, 0), 0);
  close(silent);
}

}  // namespace
}  // namespace sandbox
