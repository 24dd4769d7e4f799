/*
 * Answers each connection on a loopback port with one fixed string of bytes, plain or over TLS,
 * and creates the short-lived certificates that TLS needs. The constructor opens the port and
 * starts a single thread; run() accepts clients one after another and serve() reads a request,
 * records it and sends the reply. The recorded request and the stop flag are guarded by one mutex,
 * which the destructor also uses to wake a connection being held open before it joins the thread.
 * parseRawRequest splits recorded bytes and also tells serve() how long a body is.
 */
#include "raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Turns an OpenSSL free function into a deleter type, so keys and certificates are released even
// when need() throws halfway.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;

void need(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// The context names issuer and subject because some values are computed from them: "hash" uses the
// subject's public key and "keyid:always" copies the issuer's key identifier. Both must be in
// place before the call.
void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  need(ext && X509_add_ext(cert, ext, -1), "extension");
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// Returns an unsigned certificate without an issuer; the caller sets the issuer name and
// extensions and signs last.
Cert newCertificate(EVP_PKEY* key, const char* commonName, long serial) {
  Cert cert(X509_new());
  // The field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Starting an hour in the past keeps the certificate valid for a clock that runs slightly
  // behind.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  return cert;
}

// Writes the certificate if there is one, otherwise the private key, unencrypted. The file is
// closed before the result is checked, so a failure does not leave it open.
void writePem(const std::string& file, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(file.c_str(), "w");
  need(f, "file");
  bool ok = cert ? PEM_write_X509(f, cert)
                 : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  need(ok, "PEM");
}

}  // namespace

// Needs at least one name, as the first becomes the common name, and a folder that already exists.
TestAuthority makeTestAuthority(const std::filesystem::path& folder,
                                const std::vector<std::string>& names) {
  Key caKey(EVP_EC_gen("P-256")), serverKey(EVP_EC_gen("P-256"));
  need(caKey && serverKey, "key");

  Cert ca = newCertificate(caKey.get(), "Loopback Test Authority", 1);
  // Its own subject as issuer, and its own key for the signature, make this a self-signed root.
  X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
  addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
  addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
  // The signature covers names and extensions, so nothing may be changed after it.
  need(X509_sign(ca.get(), caKey.get(), EVP_sha256()), "sign CA");

  Cert server = newCertificate(serverKey.get(), names.front().c_str(), 2);
  X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
  std::string alt;
  for (const auto& n : names) {
    bool ip = std::all_of(n.begin(), n.end(),
                          [](char c) { return std::isdigit((unsigned char)c) || c == '.'; });
    alt += (alt.empty() ? "" : ",") + std::string(ip ? "IP:" : "DNS:") + n;
  }
  addExtension(server.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
  addExtension(server.get(), ca.get(), NID_subject_alt_name, alt);
  addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
  addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
  need(X509_sign(server.get(), caKey.get(), EVP_sha256()), "sign server");

  TestAuthority a{(folder / "ca.pem").string(), (folder / "server.pem").string(),
                  (folder / "server-key.pem").string()};
  // The authority's private key is not written and is freed on return, so nothing more can be
  // signed with it.
  writePem(a.caFile, ca.get(), nullptr);
  writePem(a.certFile, server.get(), nullptr);
  writePem(a.keyFile, nullptr, serverKey.get());
  return a;
}

RawServer::RawServer(std::string reply, bool holdOpen, const Tls* tls)
    : reply_(std::move(reply)), holdOpen_(holdOpen) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test run
  if (tls) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_file(ctx, tls->certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, tls->keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("raw server: TLS set-up failed");
    tls_ = ctx;
  }
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port is left at zero, so the system picks a free one, and getsockname reads back which.
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listenFd_, 8) != 0 ||
      getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("raw server: cannot listen on loopback");
  port_ = ntohs(addr.sin_port);
  // Started last, because run() uses the socket and the TLS context at once.
  thread_ = std::thread([this] { run(); });
}

RawServer::~RawServer() {
  {
    // Setting the flag under the mutex keeps serve() from testing it, missing the notification and
    // then sleeping on.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopped_.notify_all();
  // The thread still uses the socket and the TLS context, so both are released only after the
  // join.
  thread_.join();
  close(listenFd_);
  if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

std::string RawServer::url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::string RawServer::lastRequest() const {
  std::lock_guard lock(mutex_);
  return lastRequest_;
}

void RawServer::run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms timeout lets the loop look at stop_ even when no client comes.
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++connections_;
    timeval limit{5, 0};  // a client that never speaks does not stall the server for good
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    serve(fd);
    close(fd);
  }
}

void RawServer::serve(int fd) {
  SSL* ssl = nullptr;
  if (tls_) {
    ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {  // e.g. a client that refused our certificate
      SSL_free(ssl);
      return;
    }
  }
  auto receive = [&](char* buf, int n) {
    return ssl ? SSL_read(ssl, buf, n) : int(recv(fd, buf, size_t(n), 0));
  };
  std::string got;
  char buf[4096];
  for (;;) {
    auto end = got.find("\r\n\r\n");
    if (end != std::string::npos) {
      RawRequest head = parseRawRequest(got.substr(0, end + 4));
      size_t length = 0;
      for (const auto& [k, v] : head.headers)
        if (strcasecmp(k.c_str(), "Content-Length") == 0) length = std::stoul(v);
      // With the blank line found at 100 and a Content-Length of 5, the request is complete at 109
      // bytes. Without that header it ends with the head.
      if (got.size() >= end + 4 + length) break;
    }
    int n = receive(buf, sizeof buf);
    // A closed connection, an error or the receive timeout ends the reading; what has arrived is
    // still recorded and answered.
    if (n <= 0) break;
    got.append(buf, size_t(n));
  }
  {
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // lastRequest().
    std::lock_guard lock(mutex_);
    lastRequest_ = got;
  }
  for (size_t sent = 0; sent < reply_.size();) {
    // Either call may send only part, hence the loop. SSL_write has no counterpart to MSG_NOSIGNAL
    // and relies on SIGPIPE being ignored.
    int n = ssl ? SSL_write(ssl, reply_.data() + sent, int(reply_.size() - sent))
                : int(send(fd, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL));
    if (n <= 0) break;
    sent += size_t(n);
  }
  // The client gets the whole reply but no end of stream until the server is destroyed; meanwhile
  // no other client is served.
  if (holdOpen_) {
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return stop_.load(); });
  }
  if (ssl) {
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }
}

// Without a blank line all the bytes count as the head and the body stays empty.
RawRequest parseRawRequest(const std::string& bytes) {
  RawRequest r;
  auto headEnd = bytes.find("\r\n\r\n");
  std::string head = bytes.substr(0, headEnd);
  if (headEnd != std::string::npos) r.body = bytes.substr(headEnd + 4);
  size_t at = 0;
  bool first = true;
  while (at <= head.size()) {
    // The last line has no line break after it, so its end is cut to the head's size; at then
    // moves past that size and the loop ends.
    auto eol = std::min(head.find("\r\n", at), head.size());
    std::string line = head.substr(at, eol - at);
    at = eol + 2;
    if (first) {
      r.line = line;
      first = false;
      continue;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    // A value that is empty or only spaces becomes empty, as npos erases all of it.
    value.erase(0, value.find_first_not_of(' '));
    r.headers.emplace_back(line.substr(0, colon), value);
  }
  return r;
}

// The port was free a moment ago and nothing ever listened on it, so connecting to it is refused.
int closedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
  close(fd);
  if (!bound) throw std::runtime_error("closed port: cannot bind on loopback");
  return ntohs(addr.sin_port);
}
