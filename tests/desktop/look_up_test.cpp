// The advert gate's look-up, through real HTTPS to a server on loopback.
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <latch>

#include "desktop/platform.h"
#include "publisher/area_ad_mgr.h"
#include "support/real_time.h"
#include "support/session.h"

namespace desktop {
namespace {

using testing::HasSubstr;

constexpr const char* kLoopback = "127.0.0.1";
const std::string kRestricted = R"({"code":0,"data":{"city":"深圳市"}})";

class Certificate {
 public:
  explicit Certificate(std::string_view address) {
    const std::string command = host::Format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:{} "
        "-out '{}' -keyout '{}' 2>/dev/null",
        address, file().string(), key().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  std::filesystem::path file() const { return dir_.path() / "certificate.pem"; }
  std::filesystem::path key() const { return dir_.path() / "key.pem"; }

 private:
  TempDir dir_;
};

class Server {
 public:
  Server(const Certificate& certificate, httplib::Server::Handler answer)
      : server_(certificate.file().c_str(), certificate.key().c_str()) {
    server_.Get("/getIp", std::move(answer));
    port_ = server_.bind_to_any_port(kLoopback);
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    EXPECT_TRUE(Eventually([this] { return server_.is_running(); }));
  }
  ~Server() { server_.stop(); }

  std::string address() const { return host::Format("{}:{}", kLoopback, port_); }

 private:
  httplib::SSLServer server_;
  int port_;
  std::jthread thread_;
};

httplib::Server::Handler Reply(const std::string& body, int status = 200) {
  return [=](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, "application/json");
  };
}

class LookUp : public testing::Test {
 protected:
  LookUp() { setenv("no_proxy", "*", 1); }

  // What the gate makes of it: "restricted", or the error that it logs.
  std::string Ask(const std::string& address) const {
    Platform platform(rules_);
    Session session({}, {.settings = {.geo_host = address}, .platform = &platform});
    AreaAdMgr& gate = AreaAdMgr::Ins();
    gate.RequestAdress();

    std::vector<std::string> errors;
    EXPECT_TRUE(Eventually([&] {
      session.Step();
      errors = session.TakeErrors();
      return gate.是禁区 || !errors.empty();
    }));
    return gate.是禁区 ? "restricted" : errors.at(0);
  }

  Certificate certificate_{kLoopback};
  HttpsRules rules_{.authorities = certificate_.file()};
};

TEST_F(LookUp, OnlyAGoodReplyIsBelieved) {
  const std::pair<httplib::Server::Handler, const char*> cases[] = {
      {Reply(kRestricted), "restricted"},
      {Reply("<html>"), "Failed to get city address"},
      {Reply(kRestricted, 500), "HTTP status 500"},
      {Reply(kRestricted + std::string(rules_.largest_reply, ' ')), "too large"},
  };
  for (const auto& [answer, outcome] : cases) {
    EXPECT_THAT(Ask(Server(certificate_, answer).address()), HasSubstr(outcome));
  }
}

TEST_F(LookUp, AnOversizedReplyIsCutOffBeforeItIsAllSent) {
  std::signal(SIGPIPE, SIG_IGN);  // The server writes on after the client has hung up.
  constexpr std::size_t kOffered = std::size_t{256} << 20;  // Far more than sockets buffer.
  std::atomic<std::size_t> sent = 0;
  std::atomic<bool> done = false;
  const Server flood(certificate_, [&](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(
        kOffered, "application/json",
        [&](std::size_t /*offset*/, std::size_t length, httplib::DataSink& sink) {
          const std::string block(std::min<std::size_t>(length, 65536), ' ');
          if (!sink.write(block.data(), block.size())) return false;
          sent += block.size();
          return true;
        },
        [&](bool /*success*/) { done = true; });
  });

  EXPECT_THAT(Ask(flood.address()), HasSubstr("too large"));
  ASSERT_TRUE(Eventually([&] { return done.load(); }));
  EXPECT_LT(sent, kOffered);
}

TEST_F(LookUp, ACertificateMustBeTrustedAndNameTheServer) {
  const Certificate other("192.0.2.1");
  rules_.authorities = other.file();
  EXPECT_THAT(Ask(Server(other, Reply(kRestricted)).address()), HasSubstr("certificate"));

  rules_.authorities.clear();
  EXPECT_THAT(Ask(Server(certificate_, Reply(kRestricted)).address()), HasSubstr("certificate"));
}

TEST_F(LookUp, ASilentOrAbsentServerIsGivenUpOn) {
  const std::string gone = Server(certificate_, Reply(kRestricted)).address();
  EXPECT_THAT(Ask(gone), HasSubstr("connect"));

  std::latch given_up(1);
  const Server silent(certificate_, [&](const auto&, auto&) { given_up.wait(); });
  rules_.time_limit = std::chrono::milliseconds(300);
  EXPECT_THAT(Ask(silent.address()), HasSubstr("Timeout"));
  given_up.count_down();
}

}  // namespace
}  // namespace desktop
