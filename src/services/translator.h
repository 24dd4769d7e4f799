// English-to-Chinese machine translation through a cloud API: one signed HTTPS post per text
// (TC3-HMAC-SHA256), sent off the game thread; the caller polls the task from the game
// thread and gets the API's reply body as it came. The host, region and credentials are the
// outside settings TranslationHost, TranslationRegion, TranslationSecretId and
// TranslationSecretKey; with the host or a credential unset nothing is sent. The secret key
// is only ever used to sign: it is never logged, stored or sent.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/http_client.h"

namespace Translator::Runtime {

struct TranslationAccount {
  std::string host;  // "tmt.example-cloud.test"; its first label is the signed service name
  std::string region;
  std::string secretId;
  std::string secretKey;
};

// The JSON body for one text, without blanks: SourceText, Source "en", Target "zh",
// ProjectId 0. Bytes that are not UTF-8 become U+FFFD.
std::string translationBody(std::string_view text);
// "yyyy-mm-dd", the UTC calendar date of `timestamp` (seconds since 1970-01-01 00:00 UTC).
std::string utcDate(int64_t timestamp);
// The Authorization value that signs `body` posted at `timestamp` with the account's key.
std::string authorization(const TranslationAccount& account, std::string_view body,
                          int64_t timestamp);
// The whole request: address, headers in the API's order, body.
eng::net::HttpRequest translationRequest(const TranslationAccount& account, std::string_view text,
                                         int64_t timestamp);

// One translation on its way. Poll done() from the game thread; then ok(), text() and error().
class TranslationTask {
 public:
  bool done() const { return !call_ || call_->done(); }
  // The reply came whole with a status below 400.
  bool ok() const { return done() && call_ && call_->reply().ok; }
  // The API's reply body as it came (JSON carrying the translation); also kept for an error
  // page. Empty until done.
  const std::string& text() const;
  // Why it failed, one line; empty when ok.
  const std::string& error() const;
  long status() const { return done() && call_ ? call_->reply().status : 0; }
  void cancel() {
    if (call_) call_->cancel();
  }

 private:
  friend class Translator;
  std::shared_ptr<eng::net::HttpCall> call_;
  std::string refused_;  // set when nothing was sent
};

class Translator {
 public:
  Translator() = delete;
  // Sends `text` for translation now. With TranslationHost, TranslationSecretId or
  // TranslationSecretKey unset, or a host that is no host name, the task is done at once with
  // the reason and nothing is sent.
  static std::shared_ptr<TranslationTask> TranslateText(std::string_view text);

  // Seams for loopback tests; the game leaves them empty. `connectTo` ("127.0.0.1:PORT") is
  // where to connect instead of the host (the Host header and the signature keep the host);
  // a `fixedTimestamp` above 0 replaces the clock.
  struct TestSeams {
    std::string connectTo;
    int64_t fixedTimestamp = 0;
  };
  static TestSeams& testSeams();
};

}  // namespace Translator::Runtime
