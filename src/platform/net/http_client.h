// HTTP and HTTPS requests off the game thread. `send` returns at once; worker threads do the
// talking, and the game thread sees the outcome by polling `done()`; a timed sequence awaits
// it with `co_await eng::net::untilDone(call);`. A call that nobody waits for any more is
// simply dropped: its worker finishes or gives up on its own and touches nothing but the
// call's own state.
//
// Every request has a time limit and a size limit, checks certificates, speaks only http and
// https (redirects included), and counts a status of 400 or above as a failure.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/sequence.h"

namespace eng::net {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  // A form post: the fields, URL-encoded in this order, as application/x-www-form-urlencoded.
  Fields form;
  // Otherwise a raw body with its content type (POST).
  std::string body;
  std::string contentType;
  // Extra headers in this order; an empty value is sent as an empty header.
  Fields headers;
  size_t maxReplyBytes = 1 << 20;
  double timeoutSeconds = 0;  // 0: the client's default
  // "127.0.0.1:8443": connect there instead of to the address's host and port, with no proxy.
  // The Host header and the certificate's name check still use the address (loopback tests of
  // a client that must name its real host).
  std::string connectTo;
};

struct HttpReply {
  bool ok = false;    // transferred whole with a status below 400
  long status = 0;    // 0 when no answer came
  std::string body;   // what arrived, also for an error page
  std::string error;  // why it failed, one line; empty when ok
};

class HttpCall {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Valid once done().
  const HttpReply& reply() const { return reply_; }
  // Asks the worker to give up; done() follows soon with a failure.
  void cancel() { cancelled_.store(true); }
  bool cancelled() const { return cancelled_.load(); }

 private:
  friend class HttpWorkers;
  void finish(HttpReply r) {
    reply_ = std::move(r);
    done_.store(true, std::memory_order_release);
  }
  HttpReply reply_;
  std::atomic<bool> done_{false}, cancelled_{false};
};

std::shared_ptr<HttpCall> send(HttpRequest request);

// The wait for a call in a timed sequence; the wait keeps the call alive. Trap: write
// `co_await untilDone(call)`, never `co_await eng::Until{[call] {...}}` with the capture in
// the braces: this compiler destroys such a braced awaiter twice, and a captured shared_ptr
// then frees the call under the worker.
inline Until untilDone(std::shared_ptr<HttpCall> call) {
  return Until{[call = std::move(call)] { return call->done(); }};
}

// Client-wide settings, read by `send` on the calling thread. The default time limit is 20 s;
// the trusted certificates are the system's unless a file of them is given (tests trust their
// own authority this way).
struct HttpSettings {
  double timeoutSeconds = 20;
  std::string trustedCertificatesFile;
};
HttpSettings& httpSettings();

// True for an absolute http:// or https:// address with a host.
bool isWebAddress(std::string_view url);
// Percent-encoding of the UTF-8 bytes, a space as "+"; letters, digits and -_.~ stay.
std::string urlEscape(std::string_view text);
// application/x-www-form-urlencoded text of the fields, in order.
std::string formEncode(const Fields& fields);

}  // namespace eng::net
