/*
 * Exchanges the player's progress with the device server. FirstTime starts the coroutine Exchange,
 * which uploads the chosen keys as text, waits, downloads the server's record and lets restore
 * write it into the save. Both requests carry DeviceIdentifier, which Awake fills in when it is
 * empty. Without a server address neither Awake nor FirstTime does anything.
 */
#include "services/progress_service.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <unordered_set>

#include "career/progress_keys.h"
#include "fighter/first_start.h"
#include "fighter/look_keys.h"
#include "fighter/text_lookup.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "services/device_identity.h"

namespace services {

namespace {

const std::string& serverUrl() { return eng::outsideSetting("DeviceServerUrl"); }

std::shared_ptr<eng::net::HttpCall> post(const char* path, eng::net::Fields fields) {
  eng::net::HttpRequest r;
  r.method = "POST";
  r.url = serverUrl() + path;
  r.form = std::move(fields);
  return eng::net::send(std::move(r));
}

// The result is a view into the caller's text, so it lives no longer than that text. The casts are
// needed because isspace is undefined for negative values.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
  while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
  return s;
}

// A whole 32-bit decimal integer, an optional minus sign and digits, blanks around allowed.
bool parseInt(std::string_view s, int& out) {
  s = trimmed(s);
  if (s.empty()) return false;
  // from_chars stops at the first foreign character, so the end check is what refuses "12x". A
  // value past the range, such as 2147483648, fails through the error code.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool progressServiceConfigured() { return !serverUrl().empty(); }

// Keys "A" and "B" with 5 and -2 give "A/5/B/-2/". The slash after the last value matters, as
// parseProgressReply takes a value only when one closes it. A key must not contain a slash itself.
std::string progressText(const eng::SavedKeys& store, const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& k : keys) text += k + "/" + std::to_string(store.getInt(k)) + "/";
  return text;
}

ProgressReply parseProgressReply(std::string_view text) {
  ProgressReply out;
  size_t at = 0;
  while (at < text.size()) {
    size_t keyEnd = text.find('/', at);
    // Without a first slash there is no second to look for, and npos carries over to the check
    // below.
    size_t valueEnd = keyEnd == std::string_view::npos ? keyEnd : text.find('/', keyEnd + 1);
    // For "A/5/B/x/" and a line break, A becomes a pair, B is rejected, and the blank rest ends
    // the loop quietly. A rest such as "C/7" is rejected as incomplete.
    if (valueEnd == std::string_view::npos) {
      if (trimmed(text.substr(at)).empty()) break;  // the server's line ending
      out.rejected.push_back("incomplete pair at the end: \"" + std::string(text.substr(at)) +
                             "\"");
      break;
    }
    std::string_view key = text.substr(at, keyEnd - at);
    std::string_view value = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
    at = valueEnd + 1;
    ProgressPair p{std::string(key), 0};
    if (key.empty())
      out.rejected.push_back("pair without a key (value \"" + std::string(value) + "\")");
    else if (!parseInt(value, p.value))
      out.rejected.push_back(std::string(key) + ": \"" + std::string(value) +
                             "\" is not an integer");
    else
      out.pairs.push_back(std::move(p));
  }
  return out;
}

std::vector<std::string> AndroidID::standardKeys() {
  std::vector<std::string> names;
  for (eng::IntKey k :
       {keys::Gold, keys::CareerStage, keys::CareerGames, keys::Training, keys::HealthPoints,
        keys::PowerPoints, keys::StaminaPoints, keys::DefencePoints, keys::SpeedPoints,
        keys::SkillPoints, keys::Perks, keys::BoostPool, keys::PermanentBoostPool,
        keys::TournamentStage, keys::PlayOFFStage, keys::FirstTime})
    names.emplace_back(k.name);
  for (eng::IntKey k : keys::kSkillLevels) names.emplace_back(k.name);
  return names;
}

AndroidID::AndroidID() { expose("FirstTime", &AndroidID::FirstTime); }

void AndroidID::Awake() {
  // An identifier that is already set is kept, and without a server none is created in the save.
  if (DeviceIdentifier.empty() && progressServiceConfigured())
    DeviceIdentifier = deviceIdentifier(world().store());
}

void AndroidID::FirstTime() {
  if (!progressServiceConfigured()) return;
  StartCoroutine(Exchange());
}

void AndroidID::result(const char* key, const char* english) {
  if (ResultText) {
    ResultText->text = fighter::localized(key, english);
    ResultText->object().setActive(true);
  }
}

eng::Sequence AndroidID::Exchange() {
  // The text is taken before anything is downloaded, so it describes the save as it was before a
  // restore.
  PlayerProgress = progressText(world().store(), PlayerPrefStrings);
  eng::log::info("PlayerProgres: {}", PlayerProgress);
  auto upload = post("/InsertCorvane.php",
                     {{"DeviceID", DeviceIdentifier}, {"GameProgress", PlayerProgress}});
  // The download is sent only after the upload has finished successfully; the two never run side
  // by side.
  co_await eng::net::untilDone(upload);
  if (!upload->reply().ok) {
    // Nothing is downloaded; the notice goes so that it does not promise what never comes.
    eng::log::warn("progress upload failed: {}", upload->reply().error);
    DownloadingGO.setActive(false);
    result("progress.failed", "The progress service could not be reached.");
    co_return;
  }
  eng::log::info("{}", upload->reply().body);

  auto download = post("/DownloadCorvane.php", {{"DeviceID", DeviceIdentifier}});
  eng::log::info("Downloading");
  co_await eng::net::untilDone(download);
  // Stays 0 after a failed download as well as after a reply with no usable pair, so the messages
  // below test the reply first and the count second.
  int written = 0;
  if (download->reply().ok)
    written = restore(download->reply().body);
  else
    eng::log::warn("progress download failed: {}", download->reply().error);
  DownloadingGO.setActive(false);
  if (!download->reply().ok)
    result("progress.failed", "The progress service could not be reached.");
  else if (written == 0)
    result("progress.none", "No saved progress was found for this device.");
  else
    result("progress.restored", "Your progress has been restored.");
  // Sent after the save is written, so that receivers recalculate from the restored values, and
  // skipped when nothing was written.
  if (written > 0)
    for (const eng::ObjectRef& o : RefreshOnRestore)
      if (o) o->sendMessage("ReCalc");
  // Reached after a failed download too, but not after a failed upload, which returns earlier.
  if (auto* first = object().get<fighter::FirstTimeStartGame>()) first->setEnabled(true);
}

int AndroidID::restore(std::string_view reply) {
  auto& store = world().store();
  ProgressReply parsed = parseProgressReply(reply);
  // A key that the game keeps as a text or a float must not change its type.
  std::unordered_set<std::string> otherTypes;
  // Collected once, before the first write. A key that the save does not hold yet is not in the
  // set and is therefore accepted as a new integer.
  for (const auto& [name, value] : store.all())
    if (!std::holds_alternative<int>(value)) otherTypes.insert(name);
  int written = 0;
  for (const ProgressPair& p : parsed.pairs) {
    if (otherTypes.count(p.key)) {
      eng::log::warn("progress reply: {} is not an integer key of this game; skipped", p.key);
      continue;
    }
    eng::log::info("{} {}", p.key, p.value);
    // Pairs are written in reply order: a key that comes twice ends with its last value and counts
    // twice.
    store.setInt(p.key, p.value);
    ++written;
  }
  // Rejected pairs are only logged and do not hold back the valid ones.
  for (const std::string& why : parsed.rejected) eng::log::warn("progress reply: {}; skipped", why);
  return written;
}

}  // namespace services
