/*
 * Relays HTTP requests from loopback clients to a target server, and spoils chosen exchanges on
 * the way. One thread polls two listeners and starts a thread for each client: those of the first
 * are relayed, those of the second only recorded. The test and these threads share the rules, the
 * target and the records under one mutex, which is released before a request is forwarded. Waiting
 * reads look at a stop flag at short intervals, which lets the destructor join the threads. The
 * target starts empty, so ForwardTo has to come before the first request that is to be forwarded.
 */
#include "tests/support/FaultyNetwork.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "fmt/format.h"

namespace test {
namespace {

// Loopback, but not the address that the client takes for its own machine.
constexpr const char* kHost = "127.0.0.2";
constexpr const char* kElsewhere = "127.0.0.3";
constexpr int kPollMs = 50;
constexpr std::size_t kLargestHead = 64 << 10;

using Fault = FaultyNetwork::Fault;

std::string Lower(std::string text) {
  // The parameter is an unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// A listening socket on a free port of `host`.
int Listen(const char* host, int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, host, &address.sin_addr);
  socklen_t size = sizeof address;
  // Port 0 lets the kernel choose a free port, so getsockname has to follow bind to learn which
  // one it was.
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket, SOMAXCONN) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error(fmt::format("the faulty network cannot listen on {}", host));
  }
  port = ntohs(address.sin_port);
  return socket;
}

// Returns a socket that the caller must close, or -1 with nothing left open. The host has to be a
// dotted IPv4 address, because inet_pton resolves no names.
int Connect(const std::string& host, int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
  inet_pton(AF_INET, host.c_str(), &address.sin_addr);
  if (socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
  if (socket >= 0) close(socket);
  return -1;
}

bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // One send may take only part of the bytes, so the loop drops what was taken and goes on.
    // MSG_NOSIGNAL makes a closed peer an error here, where SIGPIPE would end the whole test
    // process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

/// One HTTP/1.1 message: the first line, the headers as sent, and the body.
struct Message {
  // The name has to be given in lower case, since only the stored key is lowered. The first match
  // wins.
  [[nodiscard]] std::optional<std::string> Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
      if (Lower(key) == name) return value;
    }
    return std::nullopt;
  }

  std::string start;
  // A list of pairs keeps the order and any repeated headers, so both are passed on as they came.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

/// Reads from a socket, in slices that give way when the network is told to stop.
class Reader {
 public:
  // The flag is held by reference and has to outlive the reader.
  Reader(int socket, const std::atomic<bool>& stopping) : m_socket(socket), m_stopping(stopping) {}

  /// Nothing once the peer has closed, or the network stops.
  std::optional<Message> Read(bool toTheEnd) {
    std::size_t end;
    while ((end = m_buffer.find("\r\n\r\n")) == std::string::npos) {
      // The limit is tested only while the blank line is missing, so the buffer can pass 64 KiB by
      // up to one 16 KiB read before it is refused.
      if (m_buffer.size() > kLargestHead || !Fill()) return std::nullopt;
    }
    Message message;
    std::string_view head(m_buffer.data(), end);
    // Takes the next line off the head. The last header has no line end left, because the head
    // stops before it; with 20 bytes remaining, both cuts are held to 20.
    const auto line = [&] {
      const std::size_t stop = std::min(head.find("\r\n"), head.size());
      std::string text(head.substr(0, stop));
      head.remove_prefix(std::min(stop + 2, head.size()));
      return text;
    };
    message.start = line();
    while (!head.empty()) {
      const std::string header = line();
      const std::size_t colon = header.find(':');
      if (colon == std::string::npos) continue;
      // For "Host: a" the colon is at 4 and the value starts at 6. A header with nothing but
      // spaces after the colon gets an empty value.
      const std::size_t value = header.find_first_not_of(' ', colon + 1);
      message.headers.emplace_back(header.substr(0, colon), value == std::string::npos ? "" : header.substr(value));
    }
    // The four extra bytes are the blank line, so the buffer now begins with the body.
    m_buffer.erase(0, end + 4);

    const auto length = message.Header("content-length");
    // A reply without a length ends where its connection does. A request cannot be read that way,
    // since its sender keeps the connection open for the answer, so there a missing length means
    // no body.
    if (toTheEnd && !length) {
      while (Fill()) {
      }
      message.body = std::exchange(m_buffer, {});
      return message;
    }
    const std::size_t size = length ? std::stoul(*length) : 0;
    while (m_buffer.size() < size) {
      if (!Fill()) return std::nullopt;
    }
    message.body = m_buffer.substr(0, size);
    // What lies beyond the body is the start of the next message on this connection, and stays for
    // the next Read.
    m_buffer.erase(0, size);
    return message;
  }

  /// Waits until the peer closes, or the network stops.
  void AwaitClose() {
    while (Fill()) {
    }
  }

 private:
  // Appends what one recv yields, and returns false on a close, an error or a stop. The poll
  // timeout lets a thread with a silent peer notice the stop; a bare recv could block for good,
  // and the joins with it.
  bool Fill() {
    pollfd wanted{.fd = m_socket, .events = POLLIN, .revents = 0};
    while (!m_stopping) {
      if (poll(&wanted, 1, kPollMs) <= 0) continue;
      char bytes[16 << 10];
      const ssize_t count = recv(m_socket, bytes, sizeof bytes, 0);
      if (count <= 0) return false;
      m_buffer.append(bytes, static_cast<std::size_t>(count));
      return true;
    }
    return false;
  }

  int m_socket;
  const std::atomic<bool>& m_stopping;
  std::string m_buffer;
};

// Leaves out the headers that describe the old connection and framing, and writes new ones from
// the body in hand. A reply that was read up to the close thus gains a length, and the client's
// connection can stay open after it.
std::string Serialise(const Message& message, std::string_view connection) {
  std::string text = message.start + "\r\n";
  for (const auto& [name, value] : message.headers) {
    const std::string key = Lower(name);
    if (key == "connection" || key == "keep-alive" || key == "content-length" || key == "transfer-encoding") continue;
    text += name + ": " + value + "\r\n";
  }
  text += fmt::format("Content-Length: {}\r\nConnection: {}\r\n\r\n", message.body.size(), connection);
  return text + message.body;
}

void NoteNoProxy(const char* name) {
  const char* earlier = std::getenv(name);
  std::string list = earlier ? earlier : "";
  for (const char* host : {kHost, kElsewhere}) {
    if (list.find(host) == std::string::npos) list += (list.empty() ? "" : ",") + std::string(host);
  }
  setenv(name, list.c_str(), 1);
}

}  // namespace

// The sockets and ports are set before the accepting thread starts and are read without the lock.
// The target, rules, closeKept, records and connections are touched by several threads and need
// the mutex.
struct FaultyNetwork::Impl {
  struct Rule {
    Fault fault;
    std::string path, method;
    // Uses left; a rule at 0 stays in the list but no longer matches.
    int times;
  };

  ~Impl() {
    // The flag comes first so that the threads can end, and the sockets are closed last because
    // the accepting thread polls them until it is joined.
    stopping = true;
    for (std::thread& thread : threads) thread.join();
    for (const int socket : {listener, elsewhere}) close(socket);
  }

  void Accept() {
    std::vector<pollfd> wanted{{.fd = listener, .events = POLLIN, .revents = 0},
                               {.fd = elsewhere, .events = POLLIN, .revents = 0}};
    while (!stopping) {
      if (poll(wanted.data(), wanted.size(), kPollMs) <= 0) continue;
      for (const pollfd& each : wanted) {
        if (!(each.revents & POLLIN)) continue;
        const int client = accept4(each.fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const bool redirected = each.fd == elsewhere;
        // Owned by both the thread and its list entry, so the flag stays put when the list moves
        // its entries.
        auto done = std::make_shared<std::atomic<bool>>(false);
        const std::scoped_lock lock(mutex);
        // Finished threads are cleared away at each new client. A thread must be joined before its
        // entry is erased or overwritten, or the process terminates. Joining under the lock cannot
        // deadlock here, since a thread that has set its flag no longer takes the mutex.
        std::erase_if(connections, [](Connection& connection) {
          if (!*connection.done) return false;
          connection.thread.join();
          return true;
        });
        connections.push_back({std::thread([this, client, redirected, done] {
                                 redirected ? Record(client) : Carry(client);
                                 // The only place where a client's socket is closed, so a plain
                                 // return from Carry is what hangs up on the client.
                                 close(client);
                                 *done = true;
                               }),
                               done});
      }
    }
    std::vector<Connection> open;
    {
      // The list is taken out under the lock but joined outside it: a thread still at work may
      // need the mutex to finish.
      const std::scoped_lock lock(mutex);
      open = std::move(connections);
    }
    for (Connection& connection : open) connection.thread.join();
  }

  /// What the other origin hears of is only written down.
  void Record(int client) {
    Reader reader(client, stopping);
    if (const auto request = reader.Read(false)) {
      const std::scoped_lock lock(mutex);
      redirected.push_back(Passed(*request, false, Fault::None));
    }
  }

  /// The path with its query, as the request line has it.
  static std::string TargetOf(const Message& request) {
    // In "POST /a?b=1 HTTP/1.1" the spaces are at 4 and 11, which gives the 6 characters from 5,
    // "/a?b=1".
    const std::size_t space = request.start.find(' ');
    return request.start.substr(space + 1, request.start.rfind(' ') - space - 1);
  }

  static Passage Passed(const Message& request, bool kept, Fault fault) {
    const std::string target = TargetOf(request);
    return {.method = request.start.substr(0, request.start.find(' ')),
            .path = target.substr(0, target.find('?')),
            .rid = request.Header("rid").value_or(""),
            .kept = kept,
            .fault = fault,
            .hadBody = !request.body.empty()};
  }

  // Call it with the mutex held, once for each request, because a match uses up one of the rule's
  // times. Closing kept connections goes before the rules and uses none of them up. Among rules
  // that match, the one armed first is spent first.
  Fault FaultFor(const Passage& passage) {
    if (passage.kept && closeKept) return Fault::CloseKept;
    for (Rule& rule : rules) {
      if (rule.times > 0 && passage.method == rule.method && passage.path.starts_with(rule.path)) {
        --rule.times;
        return rule.fault;
      }
    }
    return Fault::None;
  }

  void Carry(int client) {
    Reader reader(client, stopping);
    // The count is 0 for the first request on a connection, so only later ones are marked as kept.
    // A redirected request counts too.
    for (int carried = 0; const auto request = reader.Read(false); ++carried) {
      Passage passage = Passed(*request, carried > 0, Fault::None);
      std::string upstream;
      {
        // The request is recorded before its fault is acted out, so dropped ones appear as well.
        // The target is copied, so a ForwardTo made meanwhile applies from the next request on.
        const std::scoped_lock lock(mutex);
        passage.fault = FaultFor(passage);
        passages.push_back(passage);
        upstream = target;
      }
      if (passage.fault == Fault::CloseKept || passage.fault == Fault::Drop) return;
      if (passage.fault == Fault::Withhold) return reader.AwaitClose();
      if (passage.fault == Fault::Redirect) {
        // A 307 makes the client repeat the same method and body; the query is kept in the
        // location.
        const Message moved{
            .start = "HTTP/1.1 307 Temporary Redirect",
            .headers = {{"Location", fmt::format("http://{}:{}{}", kElsewhere, elsewherePort, TargetOf(*request))}},
            .body = {}};
        if (!SendAll(client, Serialise(moved, "keep-alive"))) return;
        continue;
      }

      // The faults below come after forwarding on purpose: the server has been given the request
      // by then, and only the reply is kept from the client.
      const auto reply = Forward(*request, upstream);
      if (passage.fault == Fault::LoseReply) return;
      if (passage.fault == Fault::Hold) return reader.AwaitClose();
      if (!reply || !SendAll(client, Serialise(*reply, "keep-alive"))) return;
    }
  }

  /// Sends the request on over a connection of its own, and reads the whole reply.
  std::optional<Message> Forward(const Message& request, const std::string& upstream) const {
    const std::size_t colon = upstream.rfind(':');
    const std::size_t slashes = upstream.find("//");
    const int server =
        Connect(upstream.substr(slashes + 2, colon - slashes - 2), std::stoi(upstream.substr(colon + 1)));
    if (server < 0) return std::nullopt;
    std::optional<Message> reply;
    // Asking the server to close after its reply is what ends Read when the reply has no length.
    if (SendAll(server, Serialise(request, "close"))) {
      Reader reader(server, stopping);
      reply = reader.Read(true);
    }
    close(server);
    return reply;
  }

  std::atomic<bool> stopping = false;
  // Stays -1 if Listen throws in the constructor, and closing -1 does no harm.
  int listener = -1, elsewhere = -1;
  int port = 0, elsewherePort = 0;
  mutable std::mutex mutex;
  std::string target;
  std::vector<Rule> rules;
  bool closeKept = false;
  std::vector<Passage> passages, redirected;
  struct Connection {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Connection> connections;
  std::vector<std::thread> threads;
};

FaultyNetwork::FaultyNetwork() : m_impl(std::make_unique<Impl>()) {
  // A proxy of the machine's would stand between the client and this network.
  NoteNoProxy("no_proxy");
  NoteNoProxy("NO_PROXY");
  m_impl->listener = Listen(kHost, m_impl->port);
  m_impl->elsewhere = Listen(kElsewhere, m_impl->elsewherePort);
  m_impl->threads.emplace_back([impl = m_impl.get()] { impl->Accept(); });
}

// Defaulted here because unique_ptr needs the complete Impl to destroy it.
FaultyNetwork::~FaultyNetwork() = default;

std::string FaultyNetwork::Url() const { return fmt::format("http://{}:{}", kHost, m_impl->port); }

void FaultyNetwork::ForwardTo(const std::string& url) {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->target = url;
}

void FaultyNetwork::Arm(Fault fault, std::string path, std::string method, int times) {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->rules.push_back({fault, std::move(path), std::move(method), times});
}

void FaultyNetwork::CloseEveryKeptConnection(bool close) {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->closeKept = close;
}

void FaultyNetwork::Disarm() {
  const std::scoped_lock lock(m_impl->mutex);
  // Drops unspent rules too, but keeps the records and the target.
  m_impl->rules.clear();
  m_impl->closeKept = false;
}

std::vector<FaultyNetwork::Passage> FaultyNetwork::Passages() const {
  const std::scoped_lock lock(m_impl->mutex);
  return m_impl->passages;
}

std::vector<FaultyNetwork::Passage> FaultyNetwork::Redirected() const {
  const std::scoped_lock lock(m_impl->mutex);
  return m_impl->redirected;
}

}  // namespace test
