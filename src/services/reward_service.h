// The reward service client of the cross-promotion between this game and its sister games.
// When its scene starts it asks the reward service (outside setting "RewardServerUrl"; unset:
// nothing is sent and nothing shows) which game is promoted and on what terms. If that game
// is this one, it reports its own start. Otherwise it asks whether the promoted game has been
// installed and started on this device: if so it pays the promised gold, once per promotion on
// this device; if not it shows the promotion panel with the promoted game's picture (cached
// beside the save) at a fixed rhythm of scene starts.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace keys {
// The promotion number whose picture is in the cache (0: none).
inline constexpr eng::IntKey Picture_Created_With_Version{"Picture_Created_With_Version"};
// Scene starts counted by the promotion panel's rhythm; 0 again after a reward.
inline constexpr eng::IntKey RewardShowCounter_Local{"RewardShowCounter_Local"};
// The promotion number already paid on this device (0: none), so that a report that never
// reached the service cannot pay the same promotion twice.
inline constexpr eng::IntKey RewardPaidVersion{"RewardPaidVersion"};
}  // namespace keys

namespace services {

// This game's own promotion number on the reward service.
inline constexpr int kThisGameVersion = 3;

// The promotion terms of the info reply: fields each ended by "@", in this order.
struct RewardTerms {
  std::string PictureLink;
  int Version = 0;
  std::string GameLink;
  std::string Video;  // "true" for a video promotion
  int RewardGold = 0;
  int RewardRepeat = 0;
  int StartRewardShowUp = 0;
  int fields = 0;  // how many fields the reply held (the check needs exactly 7)
};
// Integer fields that are no integer read 0; text after the last "@" is ignored.
RewardTerms parseRewardInfo(std::string_view reply);

// Whether the panel shows at the show count c.
bool rewardPanelShows(int count, int repeat, int startShowUp);

// The picture cache of a promotion: "Reward" + number + ".png" in the persistent data folder.
std::filesystem::path rewardPictureFile(int version);

// Addresses from the service that the game may fetch (pictures) or open (the store page).
bool isPictureAddress(std::string_view url);
bool isStoreAddress(std::string_view url);

bool rewardServiceConfigured();

class My_Reward_Server_System : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(My_Reward_Server_System)
  My_Reward_Server_System();

  int THIS_GAME_VERSION = kThisGameVersion;
  eng::ObjectRef RewardPannelGO;
  eng::Ref<eng::ImageWidget> RewardImage;  // hidden until a cached picture is put in
  eng::ObjectRef GoldBorderGO;
  eng::Ref<eng::TextWidget> GOLD_TEXT_REWARD;
  eng::Ref<eng::TextWidget> GlobalGoldText;
  eng::Ref<eng::TextWidget> RewardGoldOffer;  // the panel's line on what installing pays

  RewardTerms terms;
  int RewardInteger = 0;         // the install check's answer
  std::string DeviceIdentifier;  // the save's identifier unless a scene sets one

  void Awake() override;
  void Start() override;
  // True while the scene start's check is still under way (tests and the driver wait on it).
  bool checking() const { return *checking_; }
  void HideRewardPanel();
  void DownloadNewGameBtn();
  void RefreshCoin();

 private:
  eng::Sequence Check();
  std::shared_ptr<bool> checking_ = std::make_shared<bool>(false);
  void showPanel();
  void showCachedPicture();
};

}  // namespace services
