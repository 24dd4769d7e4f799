/*
 * Runs HTTP requests through libcurl on four worker threads. A request is queued together with a
 * copy of the current settings; a worker takes it, performs the blocking transfer with a curl
 * handle of its own and publishes the reply through the shared call object. One mutex guards the
 * queue, the list of running calls and the stop flag. Failures travel as text in the reply, and
 * shutdown fails what is queued, cancels what is running and then joins the workers.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/log.h"

namespace eng::net {

namespace {

struct Transfer {
  HttpCall* call;
  std::string* body;
  size_t limit;
  bool tooBig = false;
};

// A chunk is taken whole or refused whole: with a limit of 10 and 8 bytes held, 2 more fit, while
// 3 more set tooBig and leave the body at 8. The flag tells this case apart from other write
// errors.
size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body->size() + n > t->limit) {
    t->tooBig = true;
    return 0;  // ends the transfer with a write error
  }
  t->body->append(data, n);
  return n;
}

// Called about once a second even on a silent line: lets a cancel or the game's end stop a
// hanging request.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Nonzero makes curl stop with CURLE_ABORTED_BY_CALLBACK, which perform reports as "cancelled".
  return static_cast<Transfer*>(user)->call->cancelled() ? 1 : 0;
}

std::string lowerScheme(std::string_view url) {
  std::string s;
  for (char c : url.substr(0, url.find(':'))) s += char(std::tolower((unsigned char)c));
  return s;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme = lowerScheme(url);
  if (scheme != "http" && scheme != "https") return false;
  auto rest = url.substr(colon + 3);
  auto hostEnd = rest.find_first_of("/?#");
  auto host = rest.substr(0, hostEnd);
  if (host.empty() || host.front() == '@' || host.front() == ':') return false;
  for (char c : url)
    if ((unsigned char)c <= ' ' || c == 0x7f) return false;  // no blanks or control bytes
  return true;
}

std::string urlEscape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // Spelled out: std::isalnum would follow the locale.
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += char(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      // A literal plus sign comes through here as "%2B", so it cannot be mistaken for an encoded
      // space.
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string formEncode(const Fields& fields) {
  std::string out;
  for (const auto& [k, v] : fields) {
    // Each field adds at least its "=", so the text is empty only before the first one. Fields
    // a="1 2" and b="" give "a=1+2&b=".
    if (!out.empty()) out += '&';
    out += urlEscape(k) + "=" + urlEscape(v);
  }
  return out;
}

HttpSettings& httpSettings() {
  static HttpSettings s;
  return s;
}

class HttpWorkers {
 public:
  HttpWorkers() {
    // curl's global setup has to be finished before any worker creates a handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (int i = 0; i < 4; ++i) threads_.emplace_back([this] { run(); });
  }
  ~HttpWorkers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      // Queued calls are finished here because no worker will take them: once the queue is empty
      // and stopping_ is set, run returns.
      for (auto& job : queue_) job.call->finish({false, 0, {}, "the game is closing"});
      queue_.clear();
      // Makes the progress callback abort transfers under way, so that the joins below need not
      // wait out their full time limits.
      for (auto* c : running_) c->cancel();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  // The settings are taken as they stand when the request is sent, so that changing them
  // later (on the game thread) never races a worker.
  void add(std::shared_ptr<HttpCall> call, HttpRequest request, HttpSettings settings) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        call->finish({false, 0, {}, "the game is closing"});
        return;
      }
      queue_.push_back({std::move(call), std::move(request), std::move(settings)});
    }
    wake_.notify_one();
  }

 private:
  void run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // The wait ends with an empty queue only when stopping_ is set.
        if (queue_.empty()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
        // Listed under the same lock that took it off the queue, so the destructor finds each
        // unfinished job in one place or the other. The pointer stays valid because job holds a
        // shared_ptr until after it is erased from the list.
        running_.push_back(job.call.get());
      }
      // A call given up while it waited in the queue never goes out.
      HttpReply reply = job.call->cancelled() ? HttpReply{false, 0, {}, "cancelled"}
                                              : perform(*job.call, job.request, job.settings);
      {
        std::lock_guard lock(mutex_);
        std::erase(running_, job.call.get());
      }
      job.call->finish(std::move(reply));
    }
  }

  static HttpReply perform(HttpCall& call, const HttpRequest& r, const HttpSettings& settings) {
    HttpReply reply;
    if (!isWebAddress(r.url)) {
      reply.error = "not an http or https address";
      return reply;
    }
    if (r.method != "GET" && r.method != "POST") {
      reply.error = "the HTTP client speaks only GET and POST, not \"" + r.method + "\"";
      return reply;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
      reply.error = "the HTTP client could not start";
      return reply;
    }
    Transfer transfer{&call, &reply.body, r.maxReplyBytes};
    // A request's own limit wins; zero or a negative value falls back to the settings.
    double timeout = r.timeoutSeconds > 0 ? r.timeoutSeconds : settings.timeoutSeconds;
    curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    // Keeps curl from using signals for its timeouts, which would not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeout * 1000));
    // Connecting may use at most 10 s of the total: a limit of 20 s gives it 10, a limit of 5 s
    // gives it 5.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(timeout, 10.0) * 1000));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificatesFile.empty())
      curl_easy_setopt(curl, CURLOPT_CAINFO, settings.trustedCertificatesFile.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_slist* connectTo = nullptr;
    if (!r.connectTo.empty()) {
      // "::HOST:PORT" aims every host and port of this transfer there.
      connectTo = curl_slist_append(nullptr, ("::" + r.connectTo).c_str());
      curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
      curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    }
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default in curl; without this line onProgress would not run and
    // a cancel would go unnoticed during a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "martial-fighter/1");

    // Declared outside the POST branch because curl keeps only a pointer to the post data, which
    // must live until the transfer ends.
    std::string body;
    curl_slist* headers = nullptr;
    // curl leaves out a header given as "Name:"; "Name;" is how an empty one is sent.
    for (const auto& [k, v] : r.headers) {
      std::string line = k;
      line.append(v.empty() ? ";" : ": ").append(v);
      headers = curl_slist_append(headers, line.c_str());
    }
    if (r.method == "POST") {
      std::string type;
      // The form wins when both are filled in. A POST with neither goes out as an empty form.
      if (!r.form.empty() || r.body.empty()) {
        body = formEncode(r.form);
        type = "application/x-www-form-urlencoded";
      } else {
        body = r.body;
        type = r.contentType;
      }
      if (!type.empty()) headers = curl_slist_append(headers, ("Content-Type: " + type).c_str());
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    }
    // No "Expect: 100-continue" pause before a larger body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    char why[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, why);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    curl_slist_free_all(connectTo);

    // Tested first, since a refused chunk also shows up as a general write error in rc.
    // CURLE_FILESIZE_EXCEEDED covers a reply whose announced length is already over the limit.
    // Either way the partial body is dropped.
    if (transfer.tooBig || rc == CURLE_FILESIZE_EXCEEDED) {
      reply.error = "the reply is larger than " + std::to_string(r.maxReplyBytes) + " bytes";
      reply.body.clear();
    } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
      reply.error = "cancelled";
    } else if (rc != CURLE_OK) {
      // curl's detailed message when it wrote one, otherwise the general text for the code; the
      // buffer starts empty so that this test works.
      reply.error = why[0] ? why : curl_easy_strerror(rc);
    } else if (reply.status >= 400) {
      // The body is kept, so a caller can still read the server's error page.
      reply.error = "the server answered " + std::to_string(reply.status);
    } else {
      reply.ok = true;
    }
    return reply;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  struct Job {
    std::shared_ptr<HttpCall> call;
    HttpRequest request;
    HttpSettings settings;
  };
  std::deque<Job> queue_;
  // Guarded by mutex_, like queue_ and stopping_; the jobs held by the workers own these calls.
  std::vector<HttpCall*> running_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The first call starts the workers, which then live until the program's static objects are
// destroyed. The caller and the job share ownership of the call, so either may let go first.
std::shared_ptr<HttpCall> send(HttpRequest request) {
  static HttpWorkers workers;
  auto call = std::make_shared<HttpCall>();
  workers.add(call, std::move(request), httpSettings());
  return call;
}

}  // namespace eng::net
