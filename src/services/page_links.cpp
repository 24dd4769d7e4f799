/*
 * Reads the link settings and opens addresses through one common check, open, which the two public
 * functions call with or without the market form allowed.
 */
#include "services/page_links.h"

#include <cctype>

#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/net/http_client.h"

namespace promo {

const std::string& promotedGameStoreUrl() { return eng::outsideSetting("PromotedGameStoreUrl"); }
const std::string& communityPageUrl() { return eng::outsideSetting("FacebookPageUrl"); }
const std::string& communityAppId() { return eng::outsideSetting("FacebookAppId"); }

bool isMarketAddress(std::string_view url) {
  constexpr std::string_view kScheme = "market://";
  // The bare scheme is refused too, and the length check keeps the loop below inside the text.
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower((unsigned char)url[i]) != kScheme[i]) return false;
  // The cast makes bytes above 127 compare as large values, so they pass; as negative chars they
  // would count as blanks.
  for (char c : url)
    if ((unsigned char)c <= ' ' || c == 0x7f) return false;
  return true;
}

namespace {
bool open(const std::string& url, bool allowMarket) {
  // An unset link is refused without a log line.
  if (url.empty()) return false;
  if (!eng::net::isWebAddress(url) && !(allowMarket && isMarketAddress(url))) {
    eng::log::warn("not opening \"{}\": not a web{} address", url, allowMarket ? " or store" : "");
    return false;
  }
  return eng::openUrl(url);
}
}  // namespace

bool openWebPage(const std::string& url) { return open(url, false); }
bool openStorePage(const std::string& url) { return open(url, true); }

}  // namespace promo
