// The progress service client: one press uploads this device's progress (a list of integer
// keys) to the device and progress service, then brings the progress the service keeps for
// this device back into the save, and finally lets the first-start defaults run. The service's
// address is the outside setting "DeviceServerUrl"; with it unset nothing is sent.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace services {

// "Key/value/" for each key in order, values as the save's integers (0 when not an integer).
std::string progressText(const eng::SavedKeys& store, const std::vector<std::string>& keys);

struct ProgressPair {
  std::string key;
  int value = 0;
};
struct ProgressReply {
  std::vector<ProgressPair> pairs;    // in reply order
  std::vector<std::string> rejected;  // one line per skipped pair, naming the cause
};
// Reads a reply of the same form on its own (nothing carries over from an earlier reply). A
// pair with an empty key or a value that is not a 32-bit decimal integer is skipped, and so
// is text after the last separator.
ProgressReply parseProgressReply(std::string_view text);

// True when the service is configured; without it the restore button stays hidden.
bool progressServiceConfigured();

class AndroidID : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(AndroidID)
  AndroidID();

  std::vector<std::string> PlayerPrefStrings;    // the integer keys uploaded, in order
  eng::ObjectRef DownloadingGO;                  // the scene shows it; hidden when done
  eng::Ref<eng::TextWidget> ResultText;          // a short line on how it went (optional)
  std::vector<eng::ObjectRef> RefreshOnRestore;  // told "ReCalc" once keys were written
  std::string DeviceIdentifier;                  // the save's identifier unless a scene sets one
  std::string PlayerProgress;                    // the last upload text

  void Awake() override;
  // The whole exchange, as one timed sequence per press.
  void FirstTime();

  // The keys of the game's progress that the menu uploads.
  static std::vector<std::string> standardKeys();

 private:
  eng::Sequence Exchange();
  // Writes the reply's pairs that the save can take; returns how many it wrote.
  int restore(std::string_view reply);
  void result(const char* key, const char* english);
};

}  // namespace services
