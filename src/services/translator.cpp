/*
 * Builds, signs and sends one translation request per text. TranslateText reads the account from
 * the outside settings, checks it, has translationRequest assemble the body and headers, and hands
 * the result to the HTTP client. The returned task holds either the running call or the reason
 * nothing was sent, and its accessors tell the two apart by whether call_ is set. One timestamp
 * runs through the header, the signed text and the date in the scope, so all three agree.
 */
#include "services/translator.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/host/outside_settings.h"
#include "platform/net/digest.h"

namespace Translator::Runtime {

namespace {

constexpr const char* kAlgorithm = "TC3-HMAC-SHA256";
// Used both in the signed header block and as the type sent; the two must be the same text or the
// signature no longer matches the request.
constexpr const char* kContentType = "application/json; charset=utf-8";
// Names the signed headers in the same order in which authorization writes them into its header
// block.
constexpr const char* kSignedHeaders = "content-type;host";
constexpr const char* kAction = "TextTranslate";
constexpr const char* kVersion = "2018-03-21";
constexpr const char* kRequestClient = "SDK_NET_BAREBONE";

// The signed service name: the host up to its first ".".
std::string serviceOf(const std::string& host) { return host.substr(0, host.find('.')); }

// Letters, digits, "." and "-", optionally ":port": nothing that could move the address
// elsewhere or break a header line.
bool isHostName(const std::string& host) {
  // "tmt.example-cloud.test:8443" splits into the name and "8443". Without a colon the whole text
  // is the name. A second colon lands in the port part and fails its digit test.
  auto colon = host.find(':');
  std::string name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  // The loop takes unsigned char because std::isalnum is undefined for negative values, which
  // bytes above 127 can be in a plain char.
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '.' && c != '-') return false;
  if (colon == std::string::npos) return true;
  std::string port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (unsigned char c : port)
    if (!std::isdigit(c)) return false;
  return true;
}

int64_t now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string translationBody(std::string_view text) {
  // dump() escapes quotes, backslashes and control characters; broken UTF-8 is replaced
  // rather than thrown over.
  std::string source = nlohmann::json(std::string(text))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // source already carries its own quotes from dump, so none are added around it: the text say
  // "hi" gives "SourceText":"say \"hi\"".
  return "{\"SourceText\":" + source + ",\"Source\":\"en\",\"Target\":\"zh\",\"ProjectId\":0}";
}

std::string utcDate(int64_t timestamp) {
  using namespace std::chrono;
  // floor rounds to the earlier day, also before 1970: 86399 is 1970-01-01, 86400 is 1970-01-02
  // and -1 is 1969-12-31.
  year_month_day day{floor<days>(sys_seconds{seconds{timestamp}})};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()),
                unsigned(day.day()));
  return text;
}

std::string authorization(const TranslationAccount& account, std::string_view body,
                          int64_t timestamp) {
  using eng::net::hmacSha256;
  using eng::net::sha256;
  using eng::net::toHex;
  // The date must come from the same timestamp that is signed below, in UTC; a local date would
  // differ from it around midnight.
  const std::string date = utcDate(timestamp);
  const std::string service = serviceOf(account.host);
  const std::string scope = date + "/" + service + "/tc3_request";
  const std::string canonicalHeaders =
      std::string("content-type:") + kContentType + "\nhost:" + account.host + "\n";
  // The empty line after the path stands for an empty query string. canonicalHeaders ends with its
  // own line break, so the one added here makes the blank line before the list of names.
  const std::string canonicalRequest =
      "POST\n/\n\n" + canonicalHeaders + "\n" + kSignedHeaders + "\n" + toHex(sha256(body));
  const std::string toSign = std::string(kAlgorithm) + "\n" + std::to_string(timestamp) + "\n" +
                             scope + "\n" + toHex(sha256(canonicalRequest));
  // The key is derived in a chain: the secret keys an HMAC of the date, that result one of the
  // service, and that one of "tc3_request". The steps pass on the digests unconverted; only the
  // final signature is turned into hex.
  const std::string key =
      hmacSha256(hmacSha256(hmacSha256("TC3" + account.secretKey, date), service), "tc3_request");
  return std::string(kAlgorithm) + " Credential=" + account.secretId + "/" + scope +
         ", SignedHeaders=" + kSignedHeaders + ", Signature=" + toHex(hmacSha256(key, toSign));
}

eng::net::HttpRequest translationRequest(const TranslationAccount& account, std::string_view text,
                                         int64_t timestamp) {
  eng::net::HttpRequest r;
  r.method = "POST";
  r.url = "https://" + account.host + "/";
  // The body is set before the headers because the Authorization value hashes r.body; changing the
  // body afterwards would break the signature.
  r.body = translationBody(text);
  r.contentType = kContentType;  // sent after the headers below, as the API lists it
  r.headers = {{"Host", account.host},
               {"X-TC-Timestamp", std::to_string(timestamp)},
               {"X-TC-Version", kVersion},
               {"X-TC-Action", kAction},
               {"X-TC-Region", account.region},
               {"X-TC-Token", ""},
               {"X-TC-RequestClient", kRequestClient},
               {"Authorization", authorization(account, r.body, timestamp)}};
  return r;
}

const std::string& TranslationTask::text() const {
  // Gives the returned reference something lasting to point to while there is no reply.
  static const std::string none;
  return done() && call_ ? call_->reply().body : none;
}

const std::string& TranslationTask::error() const {
  static const std::string none;
  // A task without a call was refused before sending, and done() is true for it, so the reason can
  // be read at once.
  if (!call_) return refused_;
  return done() ? call_->reply().error : none;
}

Translator::TestSeams& Translator::testSeams() {
  static TestSeams seams;
  return seams;
}

std::shared_ptr<TranslationTask> Translator::TranslateText(std::string_view text) {
  auto task = std::make_shared<TranslationTask>();
  TranslationAccount account{
      eng::outsideSetting("TranslationHost"), eng::outsideSetting("TranslationRegion"),
      eng::outsideSetting("TranslationSecretId"), eng::outsideSetting("TranslationSecretKey")};
  // The first empty setting in this order is the one named. The region is not checked, so an empty
  // one is sent as it is.
  for (auto [value, name] : {std::pair{&account.host, "TranslationHost"},
                             {&account.secretId, "TranslationSecretId"},
                             {&account.secretKey, "TranslationSecretKey"}}) {
    if (value->empty()) {
      task->refused_ = std::string("no translation: the setting ") + name + " is not set";
      return task;
    }
  }
  // Checked before the host goes into the address, the Host header and the signed text.
  if (!isHostName(account.host)) {
    task->refused_ = "no translation: TranslationHost \"" + account.host + "\" is no host name";
    return task;
  }
  const TestSeams& seams = testSeams();
  eng::net::HttpRequest request;
  try {
    request =
        translationRequest(account, text, seams.fixedTimestamp > 0 ? seams.fixedTimestamp : now());
  } catch (const std::exception& e) {
    // A failure while building the request becomes a finished task with a reason, so the caller
    // handles it like an unset setting.
    task->refused_ = std::string("no translation: signing failed: ") + e.what();
    return task;
  }
  request.connectTo = seams.connectTo;
  task->call_ = eng::net::send(std::move(request));
  return task;
}

}  // namespace Translator::Runtime
