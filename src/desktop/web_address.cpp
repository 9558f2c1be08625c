/*
 * Leaves the parsing to curl and narrows beforehand, by plain text tests, what it gets to see.
 */
#include "desktop/web_address.h"

#include <curl/curl.h>

#include "desktop/owned.h"

namespace desktop {

bool IsWebAddress(const std::string& text) {
  if (!text.starts_with("http://") && !text.starts_with("https://")) return false;

  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
}

bool IsHostAndPort(const std::string& text) {
  // Without these characters, the text cannot bring in a path, query, fragment or user once the
  // scheme precedes it.
  return text.find_first_of("/\\?#@%") == text.npos && !text.ends_with(':') &&
         IsWebAddress("https://" + text);
}

}  // namespace desktop
