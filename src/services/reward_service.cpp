/*
 * Runs one check per scene start as a coroutine that waits for each answer it needs before
 * deciding the next step. The info reply is parsed into terms, and these select a branch: report
 * this game's start, pay gold, show the panel, or fill the picture cache. The branch that fills
 * the cache ends without opening the panel, so a new promotion is first seen at a later start.
 * Saved keys carry the paid promotion, the cached picture and the show count between starts, while
 * terms also serves the panel's button. A request that fails ends the check with those keys
 * unchanged.
 */
#include "services/reward_service.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <memory>

#include "career/menu_keys.h"
#include "fighter/text_lookup.h"
#include "platform/core/image.h"
#include "platform/core/log.h"
#include "platform/host/outside_settings.h"
#include "platform/host/persistent_folder.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "services/device_identity.h"
#include "services/reward_storage.h"

namespace services {

namespace {

const std::string& serverUrl() { return eng::outsideSetting("RewardServerUrl"); }

// A picture is a few hundred kilobytes; this leaves room and still bounds memory.
constexpr size_t kMaxPictureBytes = 8 << 20;

// An empty form makes a GET, one with fields a POST. The path is appended as it stands, so it must
// bring its own leading slash.
std::shared_ptr<eng::net::HttpCall> request(const char* path, eng::net::Fields form = {}) {
  eng::net::HttpRequest r;
  r.method = form.empty() ? "GET" : "POST";
  r.url = serverUrl() + path;
  r.form = std::move(form);
  return eng::net::send(std::move(r));
}

// A 32-bit decimal integer (blanks around it allowed, as a server's line ending), or 0 when
// the text is none.
int intOrZero(std::string_view s) {
  while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
  while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole trimmed text: "12\r\n" reads 12, while "12x", "+5", an empty
  // text and the too large 2147483648 read 0.
  return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

// The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and count
// as blanks.
bool noBlanks(std::string_view s) {
  for (char c : s)
    if ((unsigned char)c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace

bool rewardServiceConfigured() { return !serverUrl().empty(); }

// Each "@" closes one field, even an empty one. "p@4@g@true@500@5@2@" gives Version 4, RewardGold
// 500 and fields 7; without its last "@" the same text gives fields 6 and leaves StartRewardShowUp
// at 0.
RewardTerms parseRewardInfo(std::string_view reply) {
  RewardTerms t;
  size_t at = 0;
  for (size_t end; (end = reply.find('@', at)) != std::string_view::npos; at = end + 1) {
    std::string_view f = reply.substr(at, end - at);
    switch (++t.fields) {
      case 1:
        t.PictureLink = f;
        break;
      case 2:
        t.Version = intOrZero(f);
        break;
      case 3:
        t.GameLink = f;
        break;
      case 4:
        t.Video = f;
        break;
      case 5:
        t.RewardGold = intOrZero(f);
        break;
      case 6:
        t.RewardRepeat = intOrZero(f);
        break;
      case 7:
        t.StartRewardShowUp = intOrZero(f);
        break;
      default:
        // They are still counted, so an eight-field reply ends with fields at 8 and fails the
        // check's test for 7.
        break;  // later fields are not read
    }
  }
  return t;
}

// With repeat 5 and startShowUp 2 the panel shows at counts 0, 2, 5 and 10; with repeat 0 only 0
// and 2 remain. Count 0 shows whatever the other two values are.
bool rewardPanelShows(int count, int repeat, int startShowUp) {
  if (count == startShowUp) return true;
  // In 64 bits: the lowest count modulo -1 would trap in 32.
  if (repeat != 0) return int64_t(count) % int64_t(repeat) == 0;
  return count == 0;
}

std::filesystem::path rewardPictureFile(int version) {
  return eng::persistentDataFolder() / ("Reward" + std::to_string(version) + ".png");
}

bool isPictureAddress(std::string_view url) { return eng::net::isWebAddress(url); }

bool isStoreAddress(std::string_view url) {
  constexpr std::string_view kMarket = "market://";
  if (url.size() > kMarket.size() && url.substr(0, kMarket.size()) == kMarket) return noBlanks(url);
  return eng::net::isWebAddress(url);
}

My_Reward_Server_System::My_Reward_Server_System() {
  expose("HideRewardPanel", &My_Reward_Server_System::HideRewardPanel);
  expose("DownloadNewGameBtn", &My_Reward_Server_System::DownloadNewGameBtn);
  expose("RefreshCoin", &My_Reward_Server_System::RefreshCoin);
}

// The identifier has to be in place before Start launches the check, which sends it in its forms.
void My_Reward_Server_System::Awake() {
  if (DeviceIdentifier.empty() && rewardServiceConfigured())
    DeviceIdentifier = deviceIdentifier(world().store());
}

// The flag is raised before the coroutine starts, so a check that ends at once still has the last
// word and lowers it.
void My_Reward_Server_System::Start() {
  if (!rewardServiceConfigured()) return;
  *checking_ = true;
  StartCoroutine(Check());
}

void My_Reward_Server_System::HideRewardPanel() { RewardPannelGO.setActive(false); }

void My_Reward_Server_System::DownloadNewGameBtn() {
  if (!isStoreAddress(terms.GameLink)) {
    eng::log::warn("promoted game's address refused: \"{}\"", terms.GameLink);
    return;
  }
  eng::openUrl(terms.GameLink);
}

void My_Reward_Server_System::RefreshCoin() {
  if (GlobalGoldText) GlobalGoldText->text = std::to_string(world().store().get(keys::Gold));
}

eng::Sequence My_Reward_Server_System::Check() {
  // Cleared however the check ends, also when its object goes first.
  struct Over {
    // The guard owns a share of the flag, so its destructor can still write to it when the
    // behaviour and its checking_ member are already gone.
    std::shared_ptr<bool> flag;
    ~Over() { *flag = false; }
  } over{checking_};
  auto& store = world().store();
  auto info = request("/Rewards/GetRewardInfos.php");
  co_await eng::net::untilDone(info);
  if (!info->reply().ok) {
    eng::log::warn("reward info request failed: {}", info->reply().error);
    co_return;
  }
  terms = parseRewardInfo(info->reply().body);

  // This comes before the field count test, so two fields are enough: "x@3@" already makes game
  // number 3 report its start.
  if (terms.Version == THIS_GAME_VERSION) {
    // This game is the promoted one: the service learns that it runs here. Not awaited.
    request("/Rewards/InsertRewards.php",
            {{"DeviceID", DeviceIdentifier}, {"Version", std::to_string(THIS_GAME_VERSION)}});
    co_return;
  }
  // An empty reply leaves the terms at their defaults, and Version 0 would then equal the 0 that a
  // non-integer install answer reads as.
  if (terms.fields != 7) co_return;

  auto installed = request("/Rewards/CheckRewardVersion.php", {{"DeviceID", DeviceIdentifier}});
  eng::log::info("YEH CHECKED REWARDS");
  co_await eng::net::untilDone(installed);
  if (!installed->reply().ok) co_return;
  RewardInteger = intOrZero(installed->reply().body);

  // The answer is compared as a promotion number: a device recorded with 4 earns nothing while the
  // terms name 5.
  if (RewardInteger == terms.Version) {
    eng::log::info("CURRENT VERSION INSTALLED {}", RewardInteger);
    auto received = request("/Rewards/CheckRewardRecieved.php", {{"DeviceID", DeviceIdentifier}});
    co_await eng::net::untilDone(received);
    if (!received->reply().ok) co_return;
    if (intOrZero(received->reply().body) == RewardInteger) co_return;  // rewarded already
    eng::net::Fields report{{"DeviceID", DeviceIdentifier},
                            {"RecievedReward", std::to_string(terms.Version)}};
    if (store.get(keys::RewardPaidVersion) == terms.Version) {
      // Paid here before, but the service never heard of it: tell it again, pay nothing.
      request("/Rewards/InsertRecievedRewards.php", std::move(report));
      co_return;
    }
    // Tested before anything is shown or saved, because adding a negative amount would take gold
    // away. An amount of 0 passes and is recorded and reported like any other.
    if (terms.RewardGold < 0) {
      eng::log::warn("reward of {} gold refused: negative", terms.RewardGold);
      co_return;
    }
    GoldBorderGO.setActive(true);
    if (GOLD_TEXT_REWARD) GOLD_TEXT_REWARD->text = std::to_string(terms.RewardGold);
    int total = store.addInt(keys::Gold.name, terms.RewardGold);
    if (GlobalGoldText) GlobalGoldText->text = std::to_string(total);
    // Count 0 passes rewardPanelShows for any terms, so the next promotion shows at the first
    // start that finds its picture cached.
    store.set(keys::RewardShowCounter_Local, 0);
    // Saved before the report goes out, since nobody waits for that report. If it gets lost, the
    // next start finds this number and only repeats the report.
    store.set(keys::RewardPaidVersion, terms.Version);
    request("/Rewards/InsertRecievedRewards.php", std::move(report));
    co_return;
  }

  eng::log::info("CURRENT VERSION NOT INSTALLED {}", RewardInteger);
  int p = store.get(keys::Picture_Created_With_Version);
  eng::log::info("DOWNLOADED PICTURE? {}", p);
  eng::log::info("CURRENT VERSION {}", terms.Version);
  // Only the exact text "true" means video; "True" or "true " is handled as a picture promotion.
  bool video = terms.Video == "true";
  if (p == terms.Version) {
    // The count is read before this start is added below, and it also grows on starts that show
    // nothing; otherwise it would stay forever at a value that does not show.
    int c = store.get(keys::RewardShowCounter_Local);
    if (rewardPanelShows(c, terms.RewardRepeat, terms.StartRewardShowUp)) {
      if (video)
        eng::log::info("SHOOOW VIDEO");
      else
        showCachedPicture();
      showPanel();
    }
    store.addInt(keys::RewardShowCounter_Local.name, 1);
    co_return;
  }
  if (video) {
    eng::log::info("DL VIDEO");
    // Nothing is downloaded for a video; the mark alone sends the next start into the show branch
    // above.
    store.set(keys::Picture_Created_With_Version, terms.Version);
    co_return;
  }

  eng::log::info("DL IMAGE");
  eng::log::info("PIC LINK {}", terms.PictureLink);
  if (!isPictureAddress(terms.PictureLink)) {
    eng::log::warn("promotion picture's address refused: \"{}\"", terms.PictureLink);
    co_return;
  }
  eng::net::HttpRequest get;
  get.url = terms.PictureLink;
  get.maxReplyBytes = kMaxPictureBytes;
  auto picture = eng::net::send(std::move(get));
  co_await eng::net::untilDone(picture);
  eng::log::info("DL IMAGE");
  const eng::net::HttpReply& reply = picture->reply();
  if (!reply.ok) {
    eng::log::warn("promotion picture not downloaded: {}", reply.error);
    co_return;
  }
  // Only a picture that decodes goes into the cache; anything else is tried again next time.
  std::string why;
  // The decoded image is dropped, as only success matters here. The bytes written to the cache are
  // the ones received, not a re-encoded picture.
  if (!eng::Image::decode(std::vector<uint8_t>(reply.body.begin(), reply.body.end()), &why)) {
    eng::log::warn("promotion picture from {} is no picture: {}", terms.PictureLink, why);
    co_return;
  }
  std::filesystem::path file = rewardPictureFile(terms.Version);
  eng::log::info("{}", file.string());
  // The folder is tested first because an empty one would turn the file into a bare relative name
  // in the working directory. No write is tried then, so the log line falls back to its own text.
  if (eng::persistentDataFolder().empty() || !writeFileAtomically(file, reply.body, &why)) {
    eng::log::warn("promotion picture not cached: {}", why.empty() ? "no data folder" : why);
    co_return;
  }
  eng::log::info("DOWNLOADED PICUTRE");
  // Set last, once the whole file stands under its final name. The early returns above leave the
  // old mark, so the next start tries the download again.
  store.set(keys::Picture_Created_With_Version, terms.Version);
}

void My_Reward_Server_System::showPanel() {
  if (RewardGoldOffer) {
    RewardGoldOffer->object().setActive(terms.RewardGold > 0);
    // Only the first "{}" is replaced: 500 gold gives "Install it and play it once to earn 500
    // gold". A translation without the placeholder is shown as it is.
    std::string line =
        fighter::localized("reward.offer", "Install it and play it once to earn {} gold");
    if (auto at = line.find("{}"); at != std::string::npos)
      line.replace(at, 2, std::to_string(terms.RewardGold));
    RewardGoldOffer->text = line;
  }
  RewardPannelGO.setActive(true);
}

void My_Reward_Server_System::showCachedPicture() {
  std::filesystem::path file = rewardPictureFile(terms.Version);
  eng::log::info("{}", file.string());
  std::error_code ec;
  // Stays in the log text when the file does not exist, since load is not called then.
  std::string why = "missing";
  std::optional<eng::Image> image;
  if (std::filesystem::exists(file, ec)) {
    eng::log::info("SHOW SAVED IMAGE");
    image = eng::Image::load(file, &why);
  }
  if (!image) {
    // Gone or damaged since it was cached: the panel shows without it, and the next start
    // fetches it again.
    eng::log::warn("cached promotion picture {}: {}", file.string(), why);
    world().store().set(keys::Picture_Created_With_Version, 0);
    return;
  }
  if (!RewardImage) return;
  RewardImage->sprite = std::make_shared<eng::Image>(std::move(*image));
  RewardImage->object().setActive(true);
}

}  // namespace services
