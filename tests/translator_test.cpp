// The translation client: its signature against values worked out apart from our code, and
// the whole signed post as a TLS server on loopback receives it.
#include "services/translator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/host/outside_settings.h"
#include "raw_server.h"
#include "store_temp_folder.h"

// The class shares its name with the outer namespace: named before the namespace is opened up.
using MachineTranslator = Translator::Runtime::Translator;
using namespace Translator::Runtime;

namespace {

const TranslationAccount kAccount{"tmt.example-cloud.test", "ap-testland", "AKIDEXAMPLE0001",
                                  "example-secret-key-0001"};

struct Signed {
  const char* text;
  int64_t timestamp;
  const char* body;
  const char* authorization;
};

// Worked out with Python's hashlib and hmac, following the API's published signing steps:
//   def h(k, m): return hmac.new(k, m.encode(), hashlib.sha256).digest()
//   body = json.dumps({"SourceText": text, "Source": "en", "Target": "zh", "ProjectId": 0},
//                     ensure_ascii=False, separators=(",", ":"))
//   creq = "POST\n/\n\ncontent-type:application/json; charset=utf-8\nhost:" + host +
//          "\n\ncontent-type;host\n" + sha256(body).hexdigest()
//   date = utcfromtimestamp(t).strftime("%Y-%m-%d"); scope = date + "/tmt/tc3_request"
//   sts = "TC3-HMAC-SHA256\n%d\n%s\n%s" % (t, scope, sha256(creq).hexdigest())
//   key = h(h(h(("TC3" + secret_key).encode(), date), "tmt"), "tc3_request")
//   signature = hmac.new(key, sts.encode(), hashlib.sha256).hexdigest()
const Signed kSigned[] = {
    {"Hello, ring!", 1700000000,
     R"({"SourceText":"Hello, ring!","Source":"en","Target":"zh","ProjectId":0})",
     "TC3-HMAC-SHA256 Credential=AKIDEXAMPLE0001/2023-11-14/tmt/tc3_request, "
     "SignedHeaders=content-type;host, "
     "Signature=1bbe2b21a55224d079909defb00ba44218fa0e8f0e762463ef2f7ec6d6d67fce"},
    // A second after midnight UTC: the new day's date is signed.
    {"Say \"hi\" \\ now\nthen", 1704067201,
     R"({"SourceText":"Say \"hi\" \\ now\nthen","Source":"en","Target":"zh","ProjectId":0})",
     "TC3-HMAC-SHA256 Credential=AKIDEXAMPLE0001/2024-01-01/tmt/tc3_request, "
     "SignedHeaders=content-type;host, "
     "Signature=570e519d3c920456d3f2f8911ed5dc71f9d039b41b13c13ce71a2f94f15ee8de"},
    // Beyond 2038: the whole 64-bit count is written and signed.
    {"Hello, ring!", 4102444800,
     R"({"SourceText":"Hello, ring!","Source":"en","Target":"zh","ProjectId":0})",
     "TC3-HMAC-SHA256 Credential=AKIDEXAMPLE0001/2100-01-01/tmt/tc3_request, "
     "SignedHeaders=content-type;host, "
     "Signature=fe71f30436f422e003c0f62365a863a28dccdb77d8dbf07a8537f6990aa6efa6"},
};

std::string header(const eng::net::Fields& headers, const std::string& name) {
  for (const auto& [k, v] : headers)
    if (k == name) return v;
  return "(absent)";
}

}  // namespace

TEST(Translator, SignsAsTheApiPublishes) {
  for (const auto& c : kSigned) {
    std::string body = translationBody(c.text);
    EXPECT_EQ(body, c.body) << c.text;
    EXPECT_EQ(nlohmann::json::parse(body).at("SourceText"), c.text);
    EXPECT_EQ(authorization(kAccount, body, c.timestamp), c.authorization) << c.timestamp;
    auto request = translationRequest(kAccount, c.text, c.timestamp);
    EXPECT_EQ(header(request.headers, "X-TC-Timestamp"), std::to_string(c.timestamp));
    EXPECT_EQ(header(request.headers, "Authorization"), c.authorization);
    EXPECT_EQ(request.contentType, "application/json; charset=utf-8");  // the one signed
  }
  // Control characters and broken UTF-8 still give a body that parses.
  std::string odd = std::string("tab\there\x01 bell") + "\xff" + "\xe6\x8b\xb3";
  auto parsed = nlohmann::json::parse(translationBody(odd));
  EXPECT_EQ(parsed.at("SourceText"), "tab\there\x01 bell\xef\xbf\xbd\xe6\x8b\xb3");
}

TEST(Translator, DateIsTheUtcDayOfTheTimestamp) {
  const std::pair<int64_t, const char*> cases[] = {{0, "1970-01-01"},
                                                   {1704067199, "2023-12-31"},
                                                   {1704067200, "2024-01-01"},
                                                   {2147483648, "2038-01-19"},
                                                   {4102444800, "2100-01-01"}};
  for (auto [t, date] : cases) EXPECT_EQ(utcDate(t), date) << t;
}

namespace {

struct TranslatorFixture : testing::Test {
  TempFolder folder;
  TestAuthority authority = makeTestAuthority(folder.path, {kAccount.host});

  void SetUp() override {
    eng::setOutsideSetting("TranslationHost", kAccount.host);
    eng::setOutsideSetting("TranslationRegion", kAccount.region);
    eng::setOutsideSetting("TranslationSecretId", kAccount.secretId);
    eng::setOutsideSetting("TranslationSecretKey", kAccount.secretKey);
    eng::net::httpSettings().trustedCertificatesFile = authority.caFile;
    MachineTranslator::testSeams().fixedTimestamp = kSigned[0].timestamp;
  }
  void TearDown() override {
    for (const char* name :
         {"TranslationHost", "TranslationRegion", "TranslationSecretId", "TranslationSecretKey"})
      eng::setOutsideSetting(name, "");
    eng::net::httpSettings().trustedCertificatesFile.clear();
    MachineTranslator::testSeams() = {};
  }

  static bool settle(const TranslationTask& task) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.done() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return task.done();
  }
};

}  // namespace

TEST_F(TranslatorFixture, PostsEverySignedHeaderInOrderOverTls) {
  const std::string answer = R"({"Response":{"TargetText":"你好，拳台！","RequestId":"r-1"}})";
  const std::string refusal = R"({"Response":{"Error":{"Code":"AuthFailure"}}})";
  struct {
    std::string reply;
    bool ok;
    long status;
    std::string text;
  } const cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(answer.size()) + "\r\n\r\n" + answer,
       true, 200, answer},
      // An error page counts as a failure, and its body stays readable.
      {"HTTP/1.1 401 Unauthorized\r\nContent-Length: " + std::to_string(refusal.size()) +
           "\r\n\r\n" + refusal,
       false, 401, refusal},
  };
  const eng::net::Fields expected = {
      {"Host", kAccount.host},
      {"X-TC-Timestamp", "1700000000"},
      {"X-TC-Version", "2018-03-21"},
      {"X-TC-Action", "TextTranslate"},
      {"X-TC-Region", kAccount.region},
      {"X-TC-Token", ""},
      {"X-TC-RequestClient", "SDK_NET_BAREBONE"},
      {"Authorization", kSigned[0].authorization},
      {"Content-Type", "application/json; charset=utf-8"},
  };
  for (const auto& c : cases) {
    RawServer::Tls tls{authority.certFile, authority.keyFile};
    RawServer server(c.reply, false, &tls);
    MachineTranslator::testSeams().connectTo = "127.0.0.1:" + std::to_string(server.port());
    auto task = MachineTranslator::TranslateText(kSigned[0].text);
    ASSERT_TRUE(settle(*task));
    EXPECT_EQ(task->ok(), c.ok) << task->error();
    EXPECT_EQ(task->status(), c.status);
    EXPECT_EQ(task->text(), c.text);
    EXPECT_EQ(task->error().empty(), c.ok) << task->error();

    std::string bytes = server.lastRequest();
    RawRequest got = parseRawRequest(bytes);
    EXPECT_EQ(got.line, "POST / HTTP/1.1");
    // Ours in the API's order; the client's own (length, accept, agent) may come between.
    eng::net::Fields ours;
    for (const auto& h : got.headers)
      for (const auto& e : expected)
        if (h.first == e.first) ours.push_back(h);
    EXPECT_EQ(ours, expected);
    EXPECT_NE(bytes.find("\r\nX-TC-Token:\r\n"), std::string::npos);  // sent, and empty
    EXPECT_EQ(got.body, kSigned[0].body);
    EXPECT_EQ(bytes.find(kAccount.secretKey), std::string::npos);  // signs, never travels
  }
}

TEST_F(TranslatorFixture, SendsNothingWithoutHostOrCredentials) {
  RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
  MachineTranslator::testSeams().connectTo = "127.0.0.1:" + std::to_string(server.port());
  struct {
    const char* setting;
    const char* value;
    const char* errorHas;
  } const cases[] = {
      {"TranslationHost", "", "TranslationHost is not set"},
      {"TranslationSecretId", "", "TranslationSecretId is not set"},
      {"TranslationSecretKey", "", "TranslationSecretKey is not set"},
      {"TranslationHost", "tmt.example-cloud.test/@elsewhere.test", "is no host name"},
  };
  for (const auto& c : cases) {
    SetUp();
    eng::setOutsideSetting(c.setting, c.value);
    auto task = MachineTranslator::TranslateText("Hello");
    EXPECT_TRUE(task->done()) << c.errorHas;  // at once
    EXPECT_FALSE(task->ok());
    EXPECT_NE(task->error().find(c.errorHas), std::string::npos) << task->error();
  }
  EXPECT_EQ(server.connections(), 0);
}
