/*
 * Fetches a page over HTTPS without blocking the caller. Each Request sets up one curl transfer
 * and drives it with a multi handle of its own. The transfer advances only inside Poll, during
 * which Receive gathers the body in text_. Poll gives nothing until curl reports the end, then a
 * reply with either the text or an error.
 */
#include "desktop/https.h"

#include <curl/curl.h>

#include "desktop/owned.h"
#include "host/text.h"

namespace desktop {
namespace {

constexpr long kSuccessClass = 2;

class Request final : public host::HttpRequest {
 public:
  Request(const std::string& url, const HttpsRules& rules) : largest_reply_(rules.largest_reply) {
    CURL* transfer = transfer_.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(rules.time_limit.count()));
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a slow name look-up.
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    if (!rules.authorities.empty()) {
      curl_easy_setopt(transfer, CURLOPT_CAINFO, rules.authorities.c_str());
    }
    curl_multi_add_handle(driver_.get(), transfer);
  }
  // curl wants the transfer detached before either handle is cleaned up, and the members are
  // destroyed only after this body.
  ~Request() override { curl_multi_remove_handle(driver_.get(), transfer_.get()); }

  std::optional<host::HttpReply> Poll() override {
    int count = 0;
    const CURLMcode status = curl_multi_perform(driver_.get(), &count);
    if (status != CURLM_OK) return Failure(curl_multi_strerror(status));

    // curl hands out this message once, so the caller has to keep the reply; later polls find
    // nothing.
    const CURLMsg* done = curl_multi_info_read(driver_.get(), &count);
    if (!done) return {};
    // Tested before curl's own result, which would merely report a failed write.
    if (text_.size() > largest_reply_) return Failure("the reply is too large");
    if (done->data.result != CURLE_OK) return Failure(curl_easy_strerror(done->data.result));

    long code = 0;
    curl_easy_getinfo(transfer_.get(), CURLINFO_RESPONSE_CODE, &code);
    // 204 / 100 is 2 and passes; 301 gives 3 and fails, as curl follows no redirection unless told
    // to.
    if (code / 100 != kSuccessClass) return Failure(host::Format("HTTP status {}", code));
    return host::HttpReply{.text = text_};
  }

 private:
  static host::HttpReply Failure(std::string reason) { return {.error = std::move(reason)}; }

  // Taking fewer bytes than were offered ends the transfer.
  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
    Request& request = *static_cast<Request*>(receiver);
    // Appended before the test, so that an oversized text_ shows Poll why the transfer ended. A
    // reply of exactly the limit passes.
    request.text_.append(bytes, count);
    return request.text_.size() > request.largest_reply_ ? 0 : count;
  }

  std::size_t largest_reply_;
  std::string text_;
  Owned<CURL, curl_easy_cleanup> transfer_{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> driver_{curl_multi_init()};
};

}  // namespace

std::unique_ptr<host::HttpRequest> HttpsGet(const std::string& url, const HttpsRules& rules) {
  return std::make_unique<Request>(url, rules);
}

}  // namespace desktop
