// The HTTP client against real servers on loopback: form posts and gets, the replies a
// broken or hostile server gives, hangs while the game goes on, and certificate checks.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/http_client.h"
#include "platform/resources/resources.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "raw_server.h"
#include "store_temp_folder.h"

using namespace eng::net;

namespace {

// Waits (in real time: the workers run on their own threads) until the call is done; a
// bound far above any limit used here keeps a broken client from hanging the run.
bool settle(const std::shared_ptr<HttpCall>& call) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!call->done() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return call->done();
}

HttpReply fetch(HttpRequest r) {
  auto call = send(std::move(r));
  EXPECT_TRUE(settle(call)) << "the call never finished";
  return call->reply();
}

HttpRequest get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

// Runs an httplib server on a port the system picks until destroyed.
template <class Server>
struct Serving {
  Server& server;
  int port;
  std::thread thread;
  explicit Serving(Server& s) : server(s), port(s.bind_to_any_port("127.0.0.1")) {
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~Serving() {
    server.stop();
    thread.join();
  }
};

}  // namespace

TEST(HttpClient, FormPostKeepsFieldOrderAndGetFollowsALocalRedirect) {
  httplib::Server server;
  std::string path, body, type;
  server.Post("/store", [&](const httplib::Request& req, httplib::Response& res) {
    path = req.path;
    body = req.body;
    type = req.get_header_value("Content-Type");
    res.set_content("stored", "text/plain");
  });
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hi", "text/plain");
  });
  server.Get("/moved",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
  Serving serving(server);
  std::string base = "http://127.0.0.1:" + std::to_string(serving.port);

  HttpRequest post;
  post.method = "POST";
  post.url = base + "/store";
  post.form = {{"a", "1"}, {"b", "x y/"}};
  HttpReply r = fetch(post);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "stored");
  EXPECT_EQ(path, "/store");
  EXPECT_EQ(body, "a=1&b=x+y%2F");
  EXPECT_EQ(type, "application/x-www-form-urlencoded");

  for (const char* at : {"/hello", "/moved"}) {
    r = fetch(get(base + at));
    EXPECT_TRUE(r.ok) << at << ": " << r.error;
    EXPECT_EQ(r.status, 200) << at;
    EXPECT_EQ(r.body, "hi") << at;
    EXPECT_TRUE(r.error.empty()) << at;
  }
}

struct CannedCase {
  const char* what;
  std::string reply;
  size_t limit;
  long status;
  std::string body;
  const char* errorHas;
};

// Replies no sound server gives: each one fails with a reason, and only an error page keeps
// its body.
TEST(HttpClient, BrokenAndHostileRepliesFailWithAReason) {
  // Larger than one read, so that a part fits before the limit is crossed.
  const std::string big(100000, 'x');
  const CannedCase cases[] = {
      {"error page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here!", 1 << 20, 404,
       "not here!", "404"},
      {"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part", 1 << 20, 200,
       "only part", "closed"},
      {"declared too big", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + big, 20000, 200,
       "", "larger than 20000 bytes"},
      {"too big, no length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, 20000, 200, "",
       "larger than 20000 bytes"},
      {"redirect to a file",
       "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 1 << 20,
       302, "", "file"},
      {"redirect to ftp",
       "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n", 1 << 20,
       302, "", "ftp"},
      {"not HTTP at all", "SSH-2.0-hello\r\n", 1 << 20, 0, "", "HTTP"},
  };
  for (const auto& c : cases) {
    RawServer server(c.reply);
    HttpRequest r = get(server.url("/x"));
    r.maxReplyBytes = c.limit;
    HttpReply reply = fetch(r);
    EXPECT_FALSE(reply.ok) << c.what;
    EXPECT_EQ(reply.status, c.status) << c.what;
    EXPECT_TRUE(reply.body == c.body) << c.what << ": " << reply.body.size() << " bytes kept";
    EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.what << ": " << reply.error;
    EXPECT_EQ(server.connections(), 1) << c.what;  // no second try, no redirect followed
  }
}

TEST(HttpClient, RefusedConnectionAndForeignAddressesFail) {
  HttpReply refused = fetch(get("http://127.0.0.1:" + std::to_string(closedPort()) + "/"));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());

  // Refused before any connection: the server beside them never sees one.
  RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  std::string port = std::to_string(server.port());
  struct {
    const char* method;
    std::string url;
    const char* errorHas;
  } const cases[] = {
      {"GET", "ftp://127.0.0.1:" + port + "/", "not an http or https address"},
      {"GET", "file:///etc/passwd", "not an http or https address"},
      {"GET", "javascript:alert(1)", "not an http or https address"},
      {"GET", "http://", "not an http or https address"},
      {"GET", "http://127.0.0.1:" + port + "/a b", "not an http or https address"},
      {"PUT", "http://127.0.0.1:" + port + "/", "only GET and POST"},
  };
  for (const auto& c : cases) {
    HttpRequest r = get(c.url);
    r.method = c.method;
    HttpReply reply = fetch(r);
    EXPECT_FALSE(reply.ok) << c.url;
    EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.url << ": " << reply.error;
  }
  EXPECT_EQ(server.connections(), 0);
}

namespace {

// Asks once from a timed sequence and waits for the answer the way the game's behaviours do.
struct Asker : eng::Behaviour {
  BEHAVIOUR_NAME(Asker)
  HttpRequest request;
  bool* resumed;  // owned by the test, so it can be read after the behaviour is gone
  std::shared_ptr<HttpCall> call;
  int updates = 0;
  Asker(HttpRequest r, bool* flag) : request(std::move(r)), resumed(flag) {}
  eng::Sequence Ask() {
    call = send(request);
    co_await untilDone(call);
    *resumed = true;
  }
  void Start() override { StartCoroutine(Ask()); }
  void Update() override { ++updates; }
};

struct HangFixture : testing::Test {
  RawServer hanging{"", /*holdOpen=*/true};
  eng::World world{eng::SavedKeys::inMemory(), eng::Resources::standard()};
  bool resumed = false;
  Asker* asker = nullptr;

  void ask(double timeoutSeconds) {
    HttpRequest r = get(hanging.url("/slow"));
    r.timeoutSeconds = timeoutSeconds;
    asker = &world.create("Asker").add<Asker>(std::move(r), &resumed);
    // Until the request is on the line.
    while (hanging.connections() == 0) {
      world.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

}  // namespace

TEST_F(HangFixture, TimeLimitEndsAHangWhileFramesGoOn) {
  ask(1);
  int frames = 0;
  while (!asker->call->done() && frames < 30 * 1000) {
    world.step();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(asker->call->done());
  // The frame loop ran all along: many frames passed while the server said nothing.
  EXPECT_GT(frames, 10);
  EXPECT_GE(asker->updates, frames);
  world.step();
  EXPECT_TRUE(resumed);
  const HttpReply& r = asker->call->reply();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(HangFixture, LeavingMidRequestIsSafeAndCancelEndsIt) {
  ask(60);
  std::shared_ptr<HttpCall> call = asker->call;
  world.destroy(&asker->object());
  world.step();  // the object and its waiting sequence are gone
  EXPECT_FALSE(call->done());
  call->cancel();
  ASSERT_TRUE(settle(call));  // long before its 60 s limit
  EXPECT_EQ(call->reply().error, "cancelled");
  for (int i = 0; i < 5; ++i) world.step();
  EXPECT_FALSE(resumed);

  // A call nobody holds any more finishes on its own when the server lets go.
  resumed = false;
  std::weak_ptr<HttpCall> watch;
  {
    RawServer later("", /*holdOpen=*/true);
    HttpRequest r = get(later.url("/slow"));
    r.timeoutSeconds = 60;
    auto& other = world.create("Other").add<Asker>(std::move(r), &resumed);
    while (later.connections() == 0) {
      world.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    watch = other.call;
    world.destroy(&other.object());
    world.step();
    ASSERT_FALSE(watch.expired());  // the worker still holds it
  }                                 // `later` goes: the line closes under the request
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!watch.expired() && std::chrono::steady_clock::now() < end) {
    world.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(watch.expired());  // finished and let go
  EXPECT_FALSE(resumed);
}

namespace {

struct TlsFixture : testing::Test {
  TempFolder folder;
  TestAuthority authority = makeTestAuthority(folder.path, {"localhost", "127.0.0.1"});
  void TearDown() override { httpSettings().trustedCertificatesFile.clear(); }
};

}  // namespace

TEST_F(TlsFixture, OnlyATrustedCertificateForTheNameIsAccepted) {
  httplib::SSLServer server(authority.certFile.c_str(), authority.keyFile.c_str());
  server.Get("/secure", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("sealed", "text/plain");
  });
  Serving serving(server);
  std::string port = std::to_string(serving.port);
  struct {
    const char* what;
    std::string url, connectTo;
    bool trustOurs;
    bool ok;
    const char* errorHas;
  } const cases[] = {
      {"ours by address", "https://127.0.0.1:" + port + "/secure", "", true, true, ""},
      {"ours by name", "https://localhost:" + port + "/secure", "", true, true, ""},
      {"system trust only", "https://127.0.0.1:" + port + "/secure", "", false, false,
       "certificate"},
      {"another name", "https://elsewhere.test/secure", "127.0.0.1:" + port, true, false,
       "elsewhere.test"},
  };
  for (const auto& c : cases) {
    httpSettings().trustedCertificatesFile = c.trustOurs ? authority.caFile : "";
    HttpRequest r = get(c.url);
    r.connectTo = c.connectTo;
    HttpReply reply = fetch(r);
    EXPECT_EQ(reply.ok, c.ok) << c.what << ": " << reply.error;
    EXPECT_EQ(reply.body, c.ok ? "sealed" : "") << c.what;
    EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.what << ": " << reply.error;
  }
}
