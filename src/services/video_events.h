// The publisher framework's rewarded videos: each request is a VideoEvent with a fresh id
// under which its listener waits in the framework's receiver. A listener is tied to a scene
// object and goes when that object goes; it hears its own video's payout once, even if the
// framework reports that payout twice.
#pragma once
#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace ads {

using VideoListener = std::function<void(const std::string& message)>;
class VideoEvent;

// Removes one listener, now or when a scene object goes.
class IUnRegister {
 public:
  virtual ~IUnRegister() = default;
  virtual void UnRegisterEvent() = 0;
  virtual void UnRegisterWhenGameObjectDestroyed(eng::Object& object) = 0;
};

class EventUnRegister : public IUnRegister {
 public:
  explicit EventUnRegister(std::function<void()> removal) : removal_(std::move(removal)) {}
  void UnRegisterEvent() override;
  // Adds a MonoEventUnRegister carrying the removal to `object`.
  void UnRegisterWhenGameObjectDestroyed(eng::Object& object) override;

 private:
  std::function<void()> removal_;
};

// Runs its removal when its object is destroyed (with the scene, or on its own).
class MonoEventUnRegister : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(MonoEventUnRegister)
  ~MonoEventUnRegister() override;
  std::function<void()> UnRegisterEvent;
  void OnInit(std::function<void()> removal) { UnRegisterEvent = std::move(removal); }
};

// The route's operations, on the framework in use.
struct EventEx {
  static EventUnRegister RegisterEvent(const std::string& key, VideoListener listener);
  // Under the object's instance number in decimal followed by `key`.
  static EventUnRegister RegisterEvent(const eng::Object& object, const std::string& key,
                                       VideoListener listener);
  static void SendVedioEvent(const std::string& eventId);
  static void SendVedioEvent(const eng::Object& object, const std::string& key);
  static std::string objectKey(const eng::Object& object, const std::string& key);

  static VideoEvent RegisterVideoEvent(eng::Object& object, VideoListener listener);
  // A new VideoEvent whose video is then requested.
  static VideoEvent InvokVideoEvent(eng::Object& object, VideoListener listener);
};

// One rewarded-video request: a fresh id (36 characters, lower-case hex 8-4-4-4-12), its
// listener registered under it and tied to `object`. Registering does not request the video.
class VideoEvent {
 public:
  VideoEvent(eng::Object& object, VideoListener listener);
  const std::string id;
  // Requests the rewarded video for `id`.
  VideoEvent& Invoke();
};

// On a button: each press requests a rewarded video that pays kVideoGold when it pays out.
class Btn_VedioReward : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Btn_VedioReward)
  void Awake() override;

 private:
  void pressed();
};

}  // namespace ads
