// Opening our pages in the browser. Only absolute http and https addresses reach the system
// (a store page may also be a phone store's market: address); anything else, an empty setting
// included, is refused and, when not empty, logged. Nothing here ever goes through a shell.
#pragma once
#include <string>
#include <string_view>

namespace promo {

// The outside settings that the promotion pieces read.
const std::string& promotedGameStoreUrl();  // PromotedGameStoreUrl
const std::string& communityPageUrl();      // FacebookPageUrl
const std::string& communityAppId();        // FacebookAppId

// "market://" followed by at least one byte and no blanks or control bytes.
bool isMarketAddress(std::string_view url);

// True when the address was handed to the browser.
bool openWebPage(const std::string& url);
bool openStorePage(const std::string& url);  // web or market

}  // namespace promo
