/*
 * Checks the HTTP client over real loopback connections. LoopbackServer plays the server and
 * records what reaches it, and FaultyNetwork can stand in between to lose or hold replies and to
 * cut connections. Fetch sends one request and returns its only reply, while Send just queues one,
 * for tests that watch replies over time. Both collect into `replies`, which Fetch clears first,
 * so a test that mixes them has to count what is already there.
 */
#include "engine/net/Http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "tests/support/EngineTest.h"
#include "tests/support/FaultyNetwork.h"
#include "tests/support/LoopbackServer.h"

namespace test {
namespace {

using testing::HasSubstr;
using Fault = FaultyNetwork::Fault;

class HttpTest : public EngineTest {
 protected:
  void Send(HttpRequest request) {
    Http::Inst().Send(std::move(request), [this](const HttpResponse& response) { replies.push_back(response); });
  }
  HttpResponse Fetch(HttpRequest request) {
    replies.clear();
    Send(std::move(request));
    // No reply may come from within Send; callers can rely on the callback running later.
    EXPECT_TRUE(replies.empty());
    Wait(.1);
    EXPECT_EQ(replies.size(), 1u);
    // at() throws when no reply came, which ends the test instead of reading past the end.
    return replies.at(0);
  }

  LoopbackServer server;
  std::vector<HttpResponse> replies;
};

TEST_F(HttpTest, SendsHeadersInOrderEmptyOnesIncluded) {
  // A bare socket, since a server library sorts the headers.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one; getsockname below reads it back for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

  std::string head(4096, '\0');
  // accept and read block, so they need a thread of their own while the test's thread drives the
  // client.
  std::jthread peer([&] {
    const int connection = accept(listener, nullptr, nullptr);
    // read gives -1 on failure, which as a size would be enormous, hence the lower bound of 0.
    head.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(connection, head.data(), head.size()))));
    close(connection);
  });
  const auto response =
      Fetch({.method = "PUT",
             .url = fmt::format("http://127.0.0.1:{}/a", ntohs(address.sin_port)),
             .headers = {{"Content-Type", "application/json"}, {"z", "1"}, {"Empty", ""}, {"a", "2"}}});
  // The peer writes `head`, so it has to be finished before the checks read it.
  peer.join();
  close(listener);

  EXPECT_THAT(head, testing::StartsWith("PUT /a HTTP/1.1\r\n"));
  EXPECT_THAT(head, HasSubstr("\r\nContent-Type: application/json\r\nz: 1\r\nEmpty:\r\na: 2\r\n"));
  // The peer closes the connection without a reply, so failure is the expected end here.
  EXPECT_FALSE(response.Succeeded());
}

// A scheme other than HTTP, a text that is no URL, and a header value whose line break would start
// a second header are all refused before anything is sent.
TEST_F(HttpTest, RejectsWhatIsNotFitToSend) {
  for (const HttpRequest& request : {HttpRequest{.url = "file:///etc/passwd"}, HttpRequest{.url = "no address"},
                                     HttpRequest{.url = server.Url("/"), .headers = {{"a", "1\r\nInjected: 1"}}}}) {
    const auto response = Fetch(request);
    EXPECT_TRUE(response.rejected && !response.Succeeded()) << request.url;
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, RedirectsKeepHeadersAtHomeAndNeverLeaveHttp) {
  LoopbackServer other;
  // A 307 keeps the method and the body, so /second receives the POST with "load"; the 302 after
  // it turns the request into a GET on its way to the other origin.
  server.On("/first", {{.status = 307, .location = "/second"}});
  server.On("/second", {{.status = 302, .location = other.Url("/third")}});
  other.Serve("/third", "there");
  EXPECT_EQ(Fetch({"POST", server.Url("/first"), {{"accesstoken", "t"}}, "load"}).body, "there");

  const auto atHome = server.Requests().at(1), away = other.Requests().at(0);
  EXPECT_TRUE(atHome.headers.contains("accesstoken"));
  EXPECT_EQ(atHome.body, "load");
  EXPECT_FALSE(away.headers.contains("accesstoken"));
  EXPECT_EQ(away.method, "GET");

  // A body goes to no other origin, whose holder could read it.
  server.On("/away", {{.status = 307, .location = other.Url("/third")}});
  const auto kept = Fetch({"POST", server.Url("/away"), {}, "secret"});
  EXPECT_TRUE(kept.rejected);
  EXPECT_FALSE(kept.mayHaveArrived);
  // Still the one request from the first chain: the refused redirect sent nothing there.
  EXPECT_EQ(other.Requests().size(), 1u);

  server.On("/file", {{.status = 302, .location = "file:///etc/passwd"}});
  // Redirects to itself, so the fetch ends only if the client gives up after some number of hops.
  server.On("/loop", {{.status = 302, .location = "/loop"}});
  EXPECT_NE(Fetch({.url = server.Url("/file")}).error, "");
  EXPECT_NE(Fetch({.url = server.Url("/loop")}).error, "");
}

TEST_F(HttpTest, FailsAReplyOverItsLimitOrHandsItToItsSinkPieceByPiece) {
  server.Serve("/", std::string(100, 'x'));
  // The limit is inclusive: 100 bytes pass with maxBytes at 100 and fail at 99.
  EXPECT_TRUE(Fetch({.url = server.Url("/"), .maxBytes = 100}).Succeeded());
  EXPECT_THAT(Fetch({.url = server.Url("/"), .maxBytes = 99}).error, HasSubstr("too large"));

  // A sink takes a reply of any length, and may ask for a piece again later or end the transfer.
  const std::string longReply(3 << 20, 'y');
  server.Serve("/long", longReply);
  std::string sunk;
  int asked = 0;
  const HttpResponse taken = Fetch({.url = server.Url("/long"), .maxBytes = 99, .sink = [&](std::string_view piece) {
                                      // Every odd call answers Full, so each piece has to be
                                      // offered again before it is taken. As `sunk` must equal the
                                      // reply exactly, a piece that got lost or was handed over
                                      // twice would show.
                                      if (++asked % 2 == 1) return HttpPiece::Full;
                                      sunk += piece;
                                      return HttpPiece::Taken;
                                    }});
  EXPECT_TRUE(taken.Succeeded()) << taken.error;
  EXPECT_EQ(taken.body, "");
  EXPECT_EQ(sunk, longReply);
  const auto refuse = [](std::string_view) { return HttpPiece::Refused; };
  EXPECT_THAT(Fetch({.url = server.Url("/long"), .sink = refuse}).error, HasSubstr("too large"));
  // An error page is no reply to sink.
  server.On("/long", {{.status = 503, .body = "busy"}});
  // The sink would refuse any piece, so getting the body shows that the error page bypassed it.
  EXPECT_EQ(Fetch({.url = server.Url("/long"), .sink = refuse}).body, "busy");
}

TEST_F(HttpTest, OffFailsAndHoldKeepsRepliesBack) {
  server.Serve("/", "late");
  Http::Inst().SetMode(NetMode::Off);
  EXPECT_FALSE(Fetch({.url = server.Url("/")}).Succeeded());

  Http::Inst().SetMode(NetMode::Hold);
  Send({.url = server.Url("/")});
  Wait(1);
  // The one reply is the failure left by the Fetch above; the held one arrives at index 1 once the
  // mode is On again.
  EXPECT_EQ(replies.size(), 1u);
  Http::Inst().SetMode(NetMode::On);
  Wait(.1);
  EXPECT_EQ(replies.at(1).body, "late");
}

TEST_F(HttpTest, OnlyAResendableRequestRidesAKeptConnection) {
  FaultyNetwork network;
  network.ForwardTo(server.Url());
  server.Serve("/a", "a");
  // The first request opens a connection and the next two reuse it; the last two are not
  // resendable, so each has to open its own.
  for (const bool resendable : {true, true, true, false, false}) {
    EXPECT_TRUE(Fetch({"POST", network.Url() + "/a", {}, "x", 10, 1 << 20, resendable}).Succeeded());
  }
  const auto passages = network.Passages();
  ASSERT_EQ(passages.size(), 5u);
  EXPECT_TRUE(passages[1].kept && passages[2].kept);
  EXPECT_FALSE(passages[3].kept || passages[4].kept);

  // A kept connection that dies under a request: the transport tries again only where it may.
  network.CloseEveryKeptConnection(true);
  EXPECT_TRUE(Fetch({"POST", network.Url() + "/a", {}, "x", 10, 1 << 20, true}).Succeeded());
  // Five requests from the loop and one from here: the retry after the cut reached the server just
  // once.
  EXPECT_EQ(server.Requests().size(), 6u);
}

TEST_F(HttpTest, AReplyLostOrHeldLeavesTheRequestMaybeArrivedAndIsNeverSentAgain) {
  FaultyNetwork network;
  network.ForwardTo(server.Url());
  server.Serve("/a", "a");
  network.Arm(Fault::LoseReply, "/a");
  const auto lost = Fetch({"POST", network.Url() + "/a", {}, "x"});
  EXPECT_TRUE(lost.mayHaveArrived);
  EXPECT_FALSE(lost.Succeeded());

  Http::Inst().LoseNextReply();
  const auto dropped = Fetch({"POST", server.Url("/a"), {}, "x"});
  EXPECT_TRUE(dropped.mayHaveArrived && !dropped.Succeeded());
  EXPECT_TRUE(Fetch({"POST", server.Url("/a"), {}, "x"}).Succeeded()) << "only the next reply is lost";

  // The timeout runs on the game's clock, so a test need not wait for it.
  network.Arm(Fault::Hold, "/a");
  replies.clear();
  Send({"POST", network.Url() + "/a", {}, "x", 2});
  Wait(1.5);
  EXPECT_TRUE(replies.empty());
  // With a timeout of 2 seconds nothing may have come at 1.5, and the failure must be there at
  // 2.1.
  Wait(.6);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_THAT(replies[0].error, HasSubstr("Timeout"));
  EXPECT_TRUE(replies[0].mayHaveArrived);
  // The lost, dropped, successful and held requests each arrived once, which shows that none was
  // sent a second time.
  EXPECT_EQ(server.Requests().size(), 4u);

  Http::Inst().SetMode(NetMode::Off);
  // With the network off the request never leaves, so it cannot have arrived.
  EXPECT_FALSE(Fetch({"POST", network.Url() + "/a", {}, "x"}).mayHaveArrived);
}

TEST_F(HttpTest, NeitherFramesNorQuittingWaitForASilentServer) {
  server.On("/", {{.stall = true}});
  // The timeout of an hour cannot be what ends this request, and the loop below makes sure that it
  // has reached the server before the restart.
  Send({.url = server.Url("/"), .timeoutSeconds = 3600});
  while (server.Requests().empty()) runtime->Step(kFrameSeconds);
  runtime->Step(kFrameSeconds);
  // Would hang here if shutting down waited for the transfer; the callback of the abandoned
  // request must not run either.
  Restart();
  EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace test
