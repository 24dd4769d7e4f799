// A real HTTP server on 127.0.0.1 (a port the system picks) for the service clients' tests.
// It records every request as it arrived (method, path, raw body) and answers each path with
// a canned reply; a path it has no answer for gets 404. A reply can be held back until the
// test releases it, to leave a scene while a request is under way.
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CannedHttpServer {
 public:
  struct Seen {
    std::string method, path, body;
  };
  struct Answer {
    std::string body;
    int status = 200;
    bool held = false;  // waits for release()
  };

  CannedHttpServer() {
    auto handle = [this](const httplib::Request& q, httplib::Response& r) {
      std::unique_lock lock(m_);
      seen_.push_back({q.method, q.path, q.body});
      auto it = answers_.find(q.path);
      Answer a = it == answers_.end() ? Answer{"no such page", 404} : it->second;
      if (a.held) released_.wait(lock, [this] { return releasedFlag_; });
      r.status = a.status;
      r.set_content(a.body, "application/octet-stream");
    };
    server_.Get(".*", handle);
    server_.Post(".*", handle);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~CannedHttpServer() {
    release();
    server_.stop();
    thread_.join();
  }
  CannedHttpServer(const CannedHttpServer&) = delete;
  CannedHttpServer& operator=(const CannedHttpServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void answer(const std::string& path, std::string body, int status = 200, bool held = false) {
    std::lock_guard lock(m_);
    answers_[path] = {std::move(body), status, held};
  }
  void release() {
    std::lock_guard lock(m_);
    releasedFlag_ = true;
    released_.notify_all();
  }
  std::vector<Seen> seen() const {
    std::lock_guard lock(m_);
    return seen_;
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const Seen& s : seen()) out.push_back(s.path);
    return out;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex m_;
  std::condition_variable released_;
  bool releasedFlag_ = false;
  std::map<std::string, Answer> answers_;
  std::vector<Seen> seen_;
};

// Runs `step` (one frame, then about a millisecond's pause) until `done` holds; false after
// `limit` of wall time, so that a fault fails the test instead of hanging it.
template <class Step, class Done>
bool stepUntil(Step step, Done done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
