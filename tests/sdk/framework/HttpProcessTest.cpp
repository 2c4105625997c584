#include "sdk/framework/net/HttpProcess.h"

#include <thread>

#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/net/HttpSDKRequest.h"
#include "sdk/framework/net/ReplyStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RawWire.h"

// Every cipher text and digest here was made with `openssl enc -aes-128-cbc -base64` and `openssl md5`.

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;

struct Round {
  std::string game;
  float total = 0;
  std::optional<StringMap> exts;
  ENGINE_RECORD(game, total, exts)
};

struct Filter {
  int zichanleixing = 0, tixianleixing = 1;
  ENGINE_RECORD(zichanleixing, tixianleixing)
};

/// Under the key of an address without a domain: code 0 with the game "slot", and code 7, "refused".
constexpr const char* kSuccess = "7efmwmyf00+47q5UPeugDuqoH2nIE38GEUNaPJVwIcOjsxk1JQrkD6Q7bx53vatT";
constexpr const char* kRefusal = "OupMJPGGg6GY5PESKc6Vb7bdQkT4z7u+Anetx86QEgU=";

class FramingTest : public EngineTest {
 protected:
  FramingTest() { SDKConfigSetting::Instance().serverUrl = "https://api.example.com/v1"; }

  static auto Frame(std::string_view method, std::string_view api, const auto& record) {
    return HttpProcess::getHttpRequest(api, ToJsonValue(record), method, 10);
  }
};

TEST_F(FramingTest, APostIsEncryptedAndSignedOverItsPlainText) {
  HttpProcess::token() = "t0ken";
  Preferences::Inst().SetString("channel_code", "store");
  const auto request = Frame("POST", "/game/event/end", Round{"转盘", .3f});

  EXPECT_EQ(request->uri, "https://api.example.com/v1/game/event/end");
  EXPECT_EQ(request->updata, "QyaVC7q5mdNfDGTJ0f7LReKaLUJ16qdeEl/Iync5jEbwzaRBfOBri2CbBXAm2wso");
  EXPECT_THAT(std::vector(request->headerDic.begin(), request->headerDic.end()),
              ElementsAre(Pair("Content-Type", "application/json"),
                          Pair("Authorization", "Basic dHdvdHVybi1zYW5kYm94OnNhbmRib3gtc2VjcmV0"),
                          Pair("sign", "79caa57ede7d0a9b4feb96e5908087d0"), Pair("rid", MatchesRegex("[0-9a-f]{32}")),
                          Pair("Channel-Code", "store"), Pair("productversionname", application.version),
                          Pair("accesstoken", "t0ken")));

  // The configuration login goes without the token, and so does any path that holds its name.
  for (const auto& [api, carries] : {std::pair{"/ab", false},
                                     {"/ab?biz=cashout", false},
                                     {"/game/abc/doubled", false},
                                     {"/game/scratch/doubled", true},
                                     {"/a/b", true}}) {
    EXPECT_EQ(Frame("POST", api, NoRequest{})->GetRequestHeader("accesstoken").has_value(), carries) << api;
  }
}

TEST_F(FramingTest, AGetCarriesItsFieldsOrARandomNumberInTheAddress) {
  const auto request = Frame("GET", "/a", Filter{});
  EXPECT_EQ(request->uri, "https://api.example.com/v1/a?cdata=VF47jHEbXa34Ry9VvSbzDpfDhMwxUrqBPISzIpRvxe0%3D");
  EXPECT_EQ(request->GetRequestHeader("sign"), "8cc86bea9d3c89666f32aba6f97169d3");
  EXPECT_EQ(request->updata, "");
  EXPECT_FALSE(request->GetRequestHeader("accesstoken"));

  const std::string uri = Frame("GET", "/a", NoRequest{})->uri;
  std::string cipher = uri.substr(uri.find('=') + 1);
  for (std::size_t at; (at = cipher.find('%')) != cipher.npos;) {
    cipher.replace(at, 3, 1, static_cast<char>(std::stoi(cipher.substr(at + 1, 2), nullptr, 16)));
  }
  EXPECT_THAT(EncryUtil::DecrypData(cipher), MatchesRegex("random=[1-9][0-9]{7}"));
}

TEST_F(FramingTest, TheKeyIsFixedByTheFirstAddress) {
  constexpr const char* kWholeBlock = "3bFetwndn3c0OsiMPCB4wbsM9tCVr93cO38uM86aUDM=";
  EXPECT_EQ(EncryUtil::EntryData("0123456789abcdef"), kWholeBlock);
  SDKConfigSetting::Instance().serverUrl = "https://other.org";
  EXPECT_EQ(EncryUtil::DecrypData(kWholeBlock), "0123456789abcdef");

  for (const char* broken : {"not base64!", "AAAA", "====", kSuccess}) EXPECT_EQ(EncryUtil::DecrypData(broken), broken);
  EXPECT_EQ(Logged("解密失败：conent: "), 4);
}

TEST(EncryUtilTest, DomainsAndBase64Texts) {
  const std::pair<const char*, const char*> domains[] = {
      {"x.y.com/p", "y.com"},           {"a.b.com.cn", "b.com.cn"},
      {" HTTPS://WWW.Y.ORG ", "y.org"}, {"x.company.com", "xpany.com"},
      {"http://a.com:8080", ""},        {"localhost", ""},
      {"http://127.0.0.1/a.com", ""},   {"a.asia", ""}};
  for (const auto& [address, domain] : domains) EXPECT_EQ(EncryUtil::GetTopDomainName(address), domain) << address;

  for (const char* text : {"ab==", " ab== ", "a+/9"}) EXPECT_TRUE(EncryUtil::IsBase64String(text)) << text;
  for (const char* text : {"", "abc", "ab=c", "====", "a b="}) EXPECT_FALSE(EncryUtil::IsBase64String(text)) << text;
}

class HttpProcessTest : public EngineTest {
 protected:
  using Res = Reply<Round>;

  HttpProcessTest() { SDKConfigSetting::Instance().serverUrl = server.Url(); }

  /// Also checks that the call is answered exactly once, and not from within.
  Res Post(const std::string& api, bool reconnect = false, int timeout = 10, const JsonValue& body = {},
           double seconds = .5) {
    std::vector<Res> replies;
    HttpProcess::Post<Res>(
        api, body, [&](const Res& res) { replies.push_back(res); }, reconnect, false, timeout);
    EXPECT_TRUE(replies.empty());
    Wait(seconds);
    EXPECT_EQ(replies.size(), 1u) << api;
    return replies.at(0);
  }

  LoopbackServer server;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HttpProcessTest, EveryKindOfReplyBecomesAnEnvelope) {
  struct Case {
    int status;
    std::string body;
    int code;
    std::optional<std::string> msg;  // The body itself when not given.
  };
  const Case cases[] = {
      {200, kSuccess, 0, "ok"},
      {200, kRefusal, 7, "refused"},
      {403, kRefusal, 7, "refused"},
      {200, R"({"code":0,"msg":"plain","data":{"game":"slot"}})", 0, "plain"},
      {500, R"({"code":9,"msg":null,"data":{"game":"slot"}})", 9, ""},
      {200, R"({"code":0,"msg":"","data":[]})", -2, "解析失败"},
      {502, "<html>Bad gateway</html>", -1},
      {503, "", -1, "HTTP error 503"},
      {200, "", -1},
      {200, std::string(kSuccess).substr(4), -1},
      {200, R"({"code":0,"msg":"cut)", -1},
      {200, R"({"code":0})", -1},
      {200, R"({"code":0.5,"msg":""})", -1},
      {200, R"({"code":"0","msg":"","data":{"game":"slot"}})", -1},
      {200, R"({"code":"7","msg":"refused"})", -1},
      {200, R"({"msg":"no code"})", -1},
      {200, R"(["code","msg"])", -1},
  };
  for (const auto& [status, body, code, msg] : cases) {
    SCOPED_TRACE(body);
    server.On("/a", {{status, body}});
    const Res res = Post("/a");
    EXPECT_EQ(res.code, code);
    EXPECT_EQ(res.msg, msg.value_or(body));
    EXPECT_EQ(res.data ? res.data->game : "none", code == 0 ? "slot" : "none");
  }
}

TEST_F(HttpProcessTest, AFigureThatNoFormatCanShowIsReadAsMissing) {
  struct Case {
    std::string total;
    float read;
  };
  const Case cases[] = {
      {"12.5", 12.5f},   {R"("12.5")", 12.5f}, {"-999999999999", -999999999999.f},
      {"1e308", 0},      {"-1e13", 0},         {R"("1e400")", 0},
      {R"("1e308")", 0}, {R"("inf")", 0},      {R"("-NaN")", 0},
  };
  for (const auto& [total, read] : cases) {
    SCOPED_TRACE(total);
    const int before = Logged("A bad figure in the reply");
    server.On("/a", {{200, R"({"code":0,"msg":"","data":{"game":"slot","total":)" + total + "}}"}});
    const Res res = Post("/a");
    ASSERT_EQ(res.code, 0) << res.msg;
    EXPECT_EQ(res.data->game, "slot") << "the rest of the reply stands";
    EXPECT_FLOAT_EQ(res.data->total, read);
    EXPECT_EQ(Logged("A bad figure in the reply, read as missing: reply.data.total"), before + (read == 0 ? 1 : 0));
  }
}

TEST_F(HttpProcessTest, ALoginIsSentUpToFourTimesAsTheSameRequest) {
  server.On("/user/login", {{503}, {503}, {503}, {200, kSuccess}, {503}});
  EXPECT_EQ(Post("/user/login", true).code, 0);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(*requests[0].headers.Find("rid"), *requests[3].headers.Find("rid"));
  EXPECT_EQ(Logged("/user/login 第3次重连"), 1);

  EXPECT_EQ(Post("/user/login", true).code, -1);
  EXPECT_EQ(server.Requests().size(), 8u);

  // Neither an error with a body, nor a call that did not ask for it.
  server.On("/user/login", {{503, "busy!"}, {503}});
  EXPECT_EQ(Post("/user/login", true).msg, "busy!");
  EXPECT_EQ(Post("/user/login").code, -1);
  EXPECT_EQ(server.Requests().size(), 10u);
}

TEST_F(HttpProcessTest, ATransferThatCannotStartOrEndAnswersMinusOne) {
  // The timeout runs on the game's clock: a test moves it on, and need not wait for it.
  server.On("/slow", {{.stall = true}});
  const Res late = Post("/slow", false, 1, {}, 1.5);
  EXPECT_EQ(late.code, -1);
  EXPECT_THAT(late.msg, HasSubstr("Timeout"));
  EXPECT_TRUE(late.unanswered);

  Preferences::Inst().SetString("channel_code", "a\r\nInjected: 1");
  EXPECT_THAT(Post("/a", true).msg, testing::StartsWith("发送请求失败:"));

  Http::Inst().SetMode(NetMode::Off);
  const Res off = Post("/a", true);
  EXPECT_EQ(off.msg, "网络错误");
  EXPECT_FALSE(off.unanswered);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Logged("重连"), 0);
}

TEST_F(HttpProcessTest, AnUntrustedCertificateIsRefused) {
  LoopbackServer impostor(LoopbackServer::Security::UntrustedCertificate);
  impostor.Serve("/a", kSuccess);
  SDKConfigSetting::Instance().serverUrl = impostor.Url();
  const Res res = Post("/a");
  EXPECT_EQ(res.code, -1);
  EXPECT_THAT(res.msg, HasSubstr("certificate"));
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpProcessTest, AReplyArrivesWholeUnlessMegabytesLongerThanAnyTheServerSends) {
  for (const auto& [length, arrives] : {std::pair{4 << 20, true}, {10 << 20, false}}) {
    SCOPED_TRACE(length);
    const Res big{{}, Round{std::string(length, 'x')}};
    server.Serve("/a", EncryUtil::EntryData(ToJson(big)));
    const Res res = Post("/a");
    EXPECT_EQ(res.data && res.data->game == big.data->game, arrives);
    EXPECT_EQ(res.msg, arrives ? "" : "The reply is too large");
  }
}

/// Notes the thread that made it, which is the one that read it.
struct HistoryRecord {
  float total = 0;
  std::string method;
  std::thread::id readOn = std::this_thread::get_id();
  ENGINE_RECORD(total, method)
};
struct History {
  std::vector<HistoryRecord> list;
  ENGINE_RECORD(list)
};

TEST_F(HttpProcessTest, ALongReplyIsDecryptedAndReadOffTheMainThread) {
  Reply<History> sent{{}, History{}};
  for (int i = 0; i < 5000; ++i)
    sent.data->list.push_back({.total = static_cast<float>(i % 7) / 10, .method = "PayPal"});
  server.Serve("/history", EncryUtil::EntryData(ToJson(sent)));
  // The two ways a reply is read: into its record, and through a conversion of that record.
  const auto convert = [](const Reply<History>& read) {
    Reply<History> converted = read;
    converted.msg = fmt::format("{} records", read.data ? read.data->list.size() : 0);
    return converted;
  };
  std::vector<Reply<History>> replies;
  const Callback<const Reply<History>&> back = [&](const Reply<History>& res) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    replies.push_back(res);
  };
  HttpProcess::Get<Reply<History>>("/history", NoRequest{}, back);
  HttpProcess::Get("/history", NoRequest{}, +convert, back);
  Wait(.5);

  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].msg, "5000 records");
  for (const auto& res : replies) {
    ASSERT_TRUE(res.data);
    ASSERT_EQ(res.data->list.size(), 5000u);
    EXPECT_FLOAT_EQ(res.data->list[4999].total, .1f);
    EXPECT_EQ(res.data->list[4999].method, "PayPal");
    EXPECT_TRUE(
        std::ranges::none_of(res.data->list, [&](const HistoryRecord& record) { return record.readOn == mainThread; }));
  }
}

TEST_F(FramingTest, AStreamedReplyHandsOverEachEntryOfItsListAndKeepsTheRest) {
  struct Case {
    std::string plain;
    std::vector<std::string> entries;
    /// Nothing when the reply is not whole.
    std::optional<std::string> rest;
  };
  const Case cases[] = {
      {R"({"code":0,"msg":"ok","data":{"total":1.5,"list":[{"id":"1"}, {"id":"2","m":"a\"],{"}, 7],"zhanghuyue":[1]}})",
       {R"({"id":"1"})", R"( {"id":"2","m":"a\"],{"})", " 7"},
       R"({"code":0,"msg":"ok","data":{"total":1.5,"list":[],"zhanghuyue":[1]}})"},
      // Only the list that the stream names, where it names it: a text, another member or another depth is no list.
      {R"({"list":[1],"data":{"x":{"list":[2]},"m":"\"list\":[3]","list":[[4,5],{"list":[6]}]}})",
       {"[4,5]", R"({"list":[6]})"},
       R"({"list":[1],"data":{"x":{"list":[2]},"m":"\"list\":[3]","list":[]}})"},
      {R"({"code":0,"msg":"ok","data":{"list":[]}})", {}, R"({"code":0,"msg":"ok","data":{"list":[]}})"},
      {R"({"code":7,"msg":"refused"})", {}, R"({"code":7,"msg":"refused"})"},
      // Cut short, or closing what it never opened.
      {R"({"code":0,"data":{"list":[{"id":"1"},{"id":)", {R"({"id":"1"})"}, std::nullopt},
      {R"({"code":0,"data":{"list":[1]}}]})", {"1"}, std::nullopt},
  };
  const std::string& key = EncryUtil::PPPP();
  const std::string& iv = EncryUtil::VVVV();
  for (const auto& [plain, entries, rest] : cases) {
    // Pieces of every size cut the text, its Base64 groups and its cipher blocks anywhere.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
      SCOPED_TRACE(fmt::format("{} in pieces of {}", plain, piece));
      std::vector<std::string> taken;
      ReplyStream stream(key, iv, "list", [&](std::string_view entry) {
        taken.emplace_back(entry);
        return true;
      });
      const std::string cipher = EncryUtil::EntryData(plain);
      for (std::size_t at = 0; at < cipher.size(); at += piece) stream.Feed(std::string_view(cipher).substr(at, piece));
      EXPECT_EQ(stream.End(), rest);
      EXPECT_EQ(taken, entries);
    }
  }

  // A text that is no reply, or one cut within its Base64 or its cipher, is nothing.
  const std::string cipher = EncryUtil::EntryData(R"({"code":0,"data":{"list":[1]}})");
  for (const std::string& broken : {std::string("<html>Bad gateway</html>"), cipher.substr(0, cipher.size() - 1),
                                    cipher.substr(0, cipher.size() - 4), cipher + "AAAA", std::string()}) {
    ReplyStream stream(key, iv, "list", [](std::string_view) { return true; });
    stream.Feed(broken);
    EXPECT_EQ(stream.End(), std::nullopt) << broken;
  }

  // Once the reader has had enough, the later entries are passed over, and the rest is still read.
  int taken = 0;
  ReplyStream enough(key, iv, "list", [&](std::string_view) { return ++taken < 2; });
  enough.Feed(EncryUtil::EntryData(R"({"code":0,"data":{"list":[1,2,3,4],"total":4}})"));
  EXPECT_EQ(enough.End(), R"({"code":0,"data":{"list":[],"total":4}})");
  EXPECT_EQ(taken, 2);
}

/// A reply of many megabytes beyond what the client reads whole.
struct LongHistory {
  std::vector<HistoryRecord> list;
  float total = 0;
  ENGINE_RECORD(list, total)
};

TEST_F(HttpProcessTest, AListFarLongerThanTheClientReadsWholeIsReadEntryByEntryAsItArrives) {
  Reply<LongHistory> sent{{}, LongHistory{.total = 12.5f}};
  constexpr int kRecords = 300'000;
  for (int i = 0; i < kRecords; ++i)
    sent.data->list.push_back({.total = static_cast<float>(i % 7) / 10, .method = "PayPal"});
  const std::string cipher = EncryUtil::EntryData(ToJson(sent));
  ASSERT_GT(cipher.size(), std::size_t{12} << 20) << "past the 8 MiB that a reply may hold";
  server.Serve("/history", cipher);

  struct Read {
    int entries = 0;
    float last = 0;
    bool offTheMainThread = true;
  };
  const auto read = std::make_shared<Read>();
  const auto take = [read, mainThread = mainThread](const JsonValue& entry) {
    ++read->entries;
    read->last = FromJsonValue<float>(entry["total"]).value_or(-1);
    read->offTheMainThread = read->offTheMainThread && std::this_thread::get_id() != mainThread;
    return true;
  };
  const auto convert = [mainThread = mainThread](const Reply<LongHistory>& rest) {
    EXPECT_NE(std::this_thread::get_id(), mainThread);
    return rest;
  };
  std::vector<Reply<LongHistory>> replies;
  HttpProcess::GetStreamed<Reply<LongHistory>, Reply<LongHistory>>(
      "/history", NoRequest{}, "list", take, convert, [&](const Reply<LongHistory>& res) { replies.push_back(res); });
  Wait(.5);

  ASSERT_EQ(replies.size(), 1u);
  ASSERT_EQ(replies[0].code, 0) << replies[0].msg;
  ASSERT_TRUE(replies[0].data);
  EXPECT_FLOAT_EQ(replies[0].data->total, 12.5f) << "what lies after the list is read";
  EXPECT_TRUE(replies[0].data->list.empty()) << "the list's text is not kept";
  EXPECT_EQ(read->entries, kRecords);
  EXPECT_FLOAT_EQ(read->last, static_cast<float>((kRecords - 1) % 7) / 10);
  EXPECT_TRUE(read->offTheMainThread);

  // A reply that breaks off is a failure, whatever came before.
  server.Serve("/history", cipher.substr(0, cipher.size() / 2));
  replies.clear();
  HttpProcess::GetStreamed<Reply<LongHistory>, Reply<LongHistory>>(
      "/history", NoRequest{}, "list", take, convert, [&](const Reply<LongHistory>& res) { replies.push_back(res); });
  Wait(.5);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, MsgAckRoot::kNoReply);
}

TEST_F(HttpProcessTest, LoadingAndTimingEventsSurroundTheReply) {
  std::vector<std::string> heard;
  std::string report, keys;
  // Untyped, to see the arguments as they travel: a hiding carries no seconds.
  RawWire::AddEvent(eventType::ShowLoading,
                    [&](const EventArgs& args) { heard.push_back(args[0].Text() + args[1].Text()); });
  RawWire::AddEvent(eventType::EventTracker, [&](const EventArgs& args) {
    heard.push_back(args[0].Text());
    report = args[4].Text();
    keys = args[1].Text() + " " + args[2].Text() + " " + args[3].Text();
  });
  const Callback<const Res&> back = [&] { heard.push_back("reply"); };
  const auto after = [&] {
    Wait(.1);
    return std::exchange(heard, {});
  };

  HttpProcess::Post("/other", NoRequest{}, back);
  EXPECT_THAT(after(), ElementsAre("reply"));
  HttpProcess::Get("/game/event/begin", NoRequest{}, back);
  EXPECT_THAT(after(), ElementsAre("false", "network_time_gamebegin", "reply"));
  HttpProcess::Put("/user/login", NoRequest{}, back);
  EXPECT_THAT(after(), ElementsAre("false", "reply", "network_time_qelm"));

  server.Serve("/ab", kRefusal);
  HttpProcess::Post("/ab", NoRequest{}, back, false, true, 7);
  EXPECT_THAT(after(), ElementsAre("true7", "false", "reply", "network_time_corvane"));
  EXPECT_EQ(report, R"({"url_adress":")" + server.Url("/ab") +
                        R"(","response_code":"7","response_time":"17","status_result":"0","status_msg":"refused"})");
  EXPECT_EQ(keys, "event_id 404 event_info");
}

TEST_F(HttpProcessTest, NoLogLineOrReportHoldsASecret) {
  SDKBus::Listen<SDKBus::EventTracker>([&](const SDKBus::EventTracker& event) { log.push_back(event.info); });
  HttpProcess::token() = "SECRET-old";
  const std::string cipher = EncryUtil::EntryData(R"({"code":0,"msg":"","data":{"access_token":"SECRET-new"}})");
  const std::string replies[] = {
      cipher,
      R"({"code":0,"msg":"","data":{"access_token" : "a\"SECRET"}})",
      R"({"code":0,"msg":"","data":"{\"access_token\":\"SECRET\"}"})",
      R"({"code":0,"msg":"","data":{"access_token":"SECRET-cut)",
      "<p>Rejected SECRET-old, sandbox-secret, " + HttpProcess::Authorization(),
      cipher.substr(0, cipher.size() - 3),
  };
  for (const std::string& reply : replies) {
    server.Serve("/user/login", reply);
    Post("/user/login", false, 10, ToJsonValue(StringMap{{"shoukuanzhanghao", "SECRET@mail.com"}, {"total", "5"}}));
  }

  EXPECT_EQ(Logged(R"({"shoukuanzhanghao":"","total":"5"})"), 6);
  EXPECT_EQ(Logged("返回数据/user/login:"), 6);
  for (const std::string& secret : {std::string("SECRET"), std::string("sandbox-secret"), cipher.substr(0, 24),
                                    HttpProcess::Authorization().substr(6)}) {
    EXPECT_EQ(Logged(secret), 0) << secret;
  }
}

}  // namespace
}  // namespace test
