// A behaviour that answers one operation named by clip events, so that an animator plays a
// fighter's clips outside the fight; each event is handed to `heard` when one is given.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/scene/behaviour.h"
#include "platform/scene/operations.h"

class ClipEventSink : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(ClipEventSink)
  using Heard = std::function<void(const std::string& op, eng::Arg arg)>;
  ClipEventSink(const std::string& op, eng::ArgKind kind, Heard heard = {})
      : op_(op), heard_(std::move(heard)) {
    switch (kind) {
      case eng::ArgKind::None:
        expose(op, &ClipEventSink::none);
        break;
      case eng::ArgKind::Int:
        expose(op, &ClipEventSink::withInt);
        break;
      case eng::ArgKind::Float:
        expose(op, &ClipEventSink::withFloat);
        break;
      case eng::ArgKind::Text:
        expose(op, &ClipEventSink::withText);
        break;
    }
  }

 private:
  void none() { note({}); }
  void withInt(int v) { note(v); }
  void withFloat(float v) { note(v); }
  void withText(const std::string& v) { note(v); }
  void note(eng::Arg a) {
    if (heard_) heard_(op_, std::move(a));
  }
  std::string op_;
  Heard heard_;
};
