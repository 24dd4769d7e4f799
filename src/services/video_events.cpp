/*
 * Ties each rewarded-video request to one listener and one scene object. A press on
 * Btn_VedioReward makes a VideoEvent, which registers its listener under a fresh id and then
 * requests a video with that id. The framework's report comes back under the id, and the listener
 * takes itself out and pays. If the object goes first, the MonoEventUnRegister added to it removes
 * the listener from its destructor.
 */
#include "services/video_events.h"

#include <memory>

#include "platform/core/random.h"
#include "platform/host/publisher.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "services/ad_manager.h"
#include "services/localization.h"

namespace ads {

void EventUnRegister::UnRegisterEvent() {
  if (removal_) removal_();
}

void EventUnRegister::UnRegisterWhenGameObjectDestroyed(eng::Object& object) {
  object.add<MonoEventUnRegister>().OnInit(removal_);
}

MonoEventUnRegister::~MonoEventUnRegister() {
  // Also runs after a payout has already removed the listener; for a VideoEvent the fresh id means
  // no other request's listener is hit.
  if (UnRegisterEvent) UnRegisterEvent();
}

EventUnRegister EventEx::RegisterEvent(const std::string& key, VideoListener listener) {
  eng::publisher().addListener(key, std::move(listener));
  // The removal keeps its own copy of key. Dropping the returned handle removes nothing; the
  // listener stays until the removal is run.
  return EventUnRegister([key] { eng::publisher().removeListener(key); });
}

std::string EventEx::objectKey(const eng::Object& object, const std::string& key) {
  // Object 12 with key "gold" gives "12gold".
  return std::to_string(object.id()) + key;
}

EventUnRegister EventEx::RegisterEvent(const eng::Object& object, const std::string& key,
                                       VideoListener listener) {
  return RegisterEvent(objectKey(object, key), std::move(listener));
}

void EventEx::SendVedioEvent(const std::string& eventId) {
  eng::publisher().requestRewardedVideo(eventId);
}

void EventEx::SendVedioEvent(const eng::Object& object, const std::string& key) {
  SendVedioEvent(objectKey(object, key));
}

VideoEvent EventEx::RegisterVideoEvent(eng::Object& object, VideoListener listener) {
  return VideoEvent(object, std::move(listener));
}

VideoEvent EventEx::InvokVideoEvent(eng::Object& object, VideoListener listener) {
  VideoEvent event(object, std::move(listener));
  // The constructor has registered the listener by now, so it is in place before the video is
  // requested.
  event.Invoke();
  return event;
}

VideoEvent::VideoEvent(eng::Object& object, VideoListener listener) : id(eng::randomIdentifier()) {
  // A framework may report one payout twice: the first report pays and takes the listener
  // out. An object already on its way out (destroyed this frame) is paid nothing.
  eng::ObjectRef owner(&object);
  // The id is copied into the listener because the VideoEvent may be gone before the report:
  // pressed drops its event at once.
  auto once = [id = id, owner, listener = std::move(listener)](const std::string& message) {
    eng::publisher().removeListener(id);
    if (owner && listener) listener(message);
  };
  EventEx::RegisterEvent(id, std::move(once)).UnRegisterWhenGameObjectDestroyed(object);
}

VideoEvent& VideoEvent::Invoke() {
  // Invoking again reuses the same id, so once a payout has come, a further video under it finds
  // no listener.
  EventEx::SendVedioEvent(id);
  return *this;
}

void Btn_VedioReward::Awake() {
  if (auto* button = object().get<eng::Button>()) button->onClick([this] { pressed(); });
}

void Btn_VedioReward::pressed() {
  eng::World* world = &this->world();
  // The listener captures the world instead of the button, and the owner test in VideoEvent runs
  // before it is called.
  EventEx::InvokVideoEvent(
      object(), [world](const std::string&) { ADManager::Instance().GetVideoReward(*world); });
}

}  // namespace ads
