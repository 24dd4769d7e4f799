// Outside settings (server and page addresses, ids, secrets): the host fills them from
// environment variables of the same names at start; empty by default, except the few that the
// desktop supplies itself (the id of its own ad network). With one empty nothing is sent or
// opened, and panels that lead only there stay hidden.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

const std::string& outsideSetting(std::string_view name);
void setOutsideSetting(std::string_view name, std::string value);
void loadOutsideSettingsFromEnvironment();

// Opens a page in the browser; does nothing for an empty address. Returns false on failure.
bool openUrl(const std::string& url);
// Tests: while a hook is set, openUrl hands every non-empty address to it instead of to the
// system and returns its answer; an empty hook gives the system's browser back.
void setOpenUrlHook(std::function<bool(const std::string&)> hook);

}  // namespace eng
