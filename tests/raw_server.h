// Loopback servers for network tests: a raw one that answers every connection with canned
// bytes (or holds the line silent), over plain TCP or TLS, and records what it was sent; and a
// throwaway certificate authority with one server certificate, written as PEM files.
#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A CA and a server certificate for `names` ("localhost", "127.0.0.1", ...), valid for a day.
struct TestAuthority {
  std::string caFile, certFile, keyFile;
};
TestAuthority makeTestAuthority(const std::filesystem::path& folder,
                                const std::vector<std::string>& names);

// Serves 127.0.0.1 on a port the system picks, one connection at a time: reads the request
// (headers and Content-Length body), writes `reply`, then closes, or with `holdOpen` keeps the
// line open and silent until the server goes.
class RawServer {
 public:
  struct Tls {
    std::string certFile, keyFile;
  };
  explicit RawServer(std::string reply, bool holdOpen = false, const Tls* tls = nullptr);
  ~RawServer();
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  int connections() const { return connections_.load(); }
  // Everything the last client sent, as it came.
  std::string lastRequest() const;

 private:
  void run();
  void serve(int fd);

  std::string reply_;
  bool holdOpen_;
  void* tls_ = nullptr;  // SSL_CTX
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::string lastRequest_;
  std::thread thread_;
};

// A request as it came: the request line, the headers in order and the body.
struct RawRequest {
  std::string line;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};
RawRequest parseRawRequest(const std::string& bytes);

// A port on 127.0.0.1 where nothing listens (bound, read and released).
int closedPort();
