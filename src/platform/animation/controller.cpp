/*
 * Turns the JSON text of an animator controller into an AnimatorController, with the names inside
 * it resolved to indices. parseController drives a Reader through the file in a fixed order:
 * parameters first, then each layer with its states, default state and transitions, because every
 * step looks up names that the earlier ones stored. Clips are fetched through the caller's
 * function while states are read, and they collect in one list shared by all layers. Any problem
 * throws a DataError from Reader::fail, so a caller gets a complete controller or none.
 */
#include "platform/animation/controller.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"

namespace eng {

using nlohmann::json;

// Linear search that returns the first match, or -1. The parser also calls it on a half-built
// layer, where it sees just the states added so far; that is how a repeated name is caught.
int LayerDef::findState(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

namespace {

// The "from" text that leaves Transition::from at -1; it is compared before any state lookup.
constexpr std::string_view kAnyState = "Any State";

// Reads one controller file; every failure names the field it found wrong.
class Reader {
 public:
  // Keeps references to both arguments, so the file name and the clip function must outlive the
  // Reader.
  Reader(const std::string& file,
         const std::function<std::shared_ptr<const Clip>(const std::string&)>& clip)
      : file_(file), clipByName_(clip) {}

  [[noreturn]] void fail(const std::string& field, const std::string& why) const {
    throw DataError(file_, field, why);
  }

  // The contains test has to come first: operator[] on a const json object is undefined for a key
  // that is absent.
  const json& need(const json& o, const char* key, const std::string& f) const {
    if (!o.contains(key)) fail(f + "." + key, "is missing");
    return o[key];
  }
  std::string text(const json& o, const char* key, const std::string& f) const {
    const json& v = need(o, key, f);
    if (!v.is_string() || v.get<std::string>().empty()) fail(f + "." + key, "must be a name");
    return v.get<std::string>();
  }
  // A missing key gives the fallback, while a present key of the wrong type is an error. The
  // finite test runs on the float, so 1e39, which is fine as a double, is refused because it
  // becomes infinite.
  float number(const json& o, const char* key, const std::string& f, float fallback) const {
    if (!o.contains(key)) return fallback;
    const json& v = o[key];
    if (!v.is_number() || !std::isfinite(v.get<float>())) fail(f + "." + key, "must be a number");
    return v.get<float>();
  }
  bool flag(const json& o, const char* key, const std::string& f, bool fallback) const {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) fail(f + "." + key, "must be true or false");
    return o[key].get<bool>();
  }

  int parameter(const AnimatorController& c, const std::string& name, const std::string& f) const {
    int p = c.findParameter(name);
    if (p < 0) fail(f, "no parameter \"" + name + "\" is declared");
    return p;
  }

  // Gives each clip name one index in c.clips, remembered in clipIndex_ for the whole file. If two
  // states in different layers name "Idle", the second gets the first one's index and clipByName_
  // is not called again.
  int clip(AnimatorController& c, const std::string& name, const std::string& f) {
    if (auto it = clipIndex_.find(name); it != clipIndex_.end()) return it->second;
    auto clip = clipByName_(name);
    if (!clip) fail(f, "clip \"" + name + "\" is missing");
    int i = static_cast<int>(c.clips.size());
    c.clips.push_back(std::move(clip));
    clipIndex_[name] = i;
    return i;
  }

  // Must run before any layer is read, since blend trees, speed parameters and conditions resolve
  // their parameter names against this list. The list itself is optional.
  void parameters(const json& j, AnimatorController& c) const {
    if (!j.contains("parameters")) return;
    const json& ps = j["parameters"];
    if (!ps.is_array()) fail("parameters", "must be a list");
    for (size_t i = 0; i < ps.size(); ++i) {
      std::string f = "parameters[" + std::to_string(i) + "]";
      if (!ps[i].is_object()) fail(f, "must be an object");
      ParameterDef p;
      p.name = text(ps[i], "name", f);
      // Conditions refer to parameters by name, so a second one with the same name could never be
      // reached.
      if (c.findParameter(p.name) >= 0) fail(f + ".name", "\"" + p.name + "\" is declared twice");
      std::string type = text(ps[i], "type", f);
      static const std::map<std::string, ParamType> kTypes = {{"float", ParamType::Float},
                                                              {"int", ParamType::Int},
                                                              {"bool", ParamType::Bool},
                                                              {"trigger", ParamType::Trigger}};
      auto t = kTypes.find(type);
      if (t == kTypes.end()) fail(f + ".type", "must be int, float, bool or trigger");
      p.type = t->second;
      if (ps[i].contains("default")) {
        const json& d = ps[i]["default"];
        // Every type shares one float field: true is stored as 1, false as 0, and an int default
        // of 3 as 3.0. A trigger takes a boolean default just as a bool does.
        bool boolean = p.type == ParamType::Bool || p.type == ParamType::Trigger;
        if (boolean ? !d.is_boolean() : !d.is_number())
          fail(f + ".default", boolean ? "must be true or false" : "must be a number");
        if (p.type == ParamType::Int && !d.is_number_integer())
          fail(f + ".default", "must be a whole number");
        p.defaultValue = boolean ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
      }
      p.keepOnReload = flag(ps[i], "keepOnReload", f, false);
      c.parameters.push_back(std::move(p));
    }
  }

  // Builds one state but leaves its transitions list empty; layer() fills that once all states
  // have their indices. A state with neither clip nor blend is accepted and keeps clip at -1.
  StateDef state(const json& s, const std::string& f, AnimatorController& c) {
    if (!s.is_object()) fail(f, "must be an object");
    StateDef st;
    st.name = text(s, "name", f);
    if (s.contains("clip") && s.contains("blend"))
      fail(f, "has both a clip and a blend tree; give one");
    if (s.contains("clip")) st.clip = clip(c, text(s, "clip", f), f + ".clip");
    if (s.contains("blend")) {
      const json& b = s["blend"];
      std::string bf = f + ".blend";
      if (!b.is_object()) fail(bf, "must be an object");
      st.blendParameter = parameter(c, text(b, "parameter", bf), bf + ".parameter");
      if (c.parameters[st.blendParameter].type != ParamType::Float)
        fail(bf + ".parameter", "must be a float parameter");
      const json& ch = need(b, "children", bf);
      if (!ch.is_array() || ch.empty()) fail(bf + ".children", "must list at least one clip");
      for (size_t k = 0; k < ch.size(); ++k) {
        std::string cf = bf + ".children[" + std::to_string(k) + "]";
        if (!ch[k].is_object()) fail(cf, "must be an object");
        BlendChild child;
        child.clip = clip(c, text(ch[k], "clip", cf), cf + ".clip");
        // Checked here because number() would otherwise quietly put the child at threshold 0.
        if (!ch[k].contains("threshold")) fail(cf + ".threshold", "is missing");
        child.threshold = number(ch[k], "threshold", cf, 0);
        st.blend.push_back(child);
      }
      // StateDef::blend promises ascending thresholds, whatever the file order: 1, 0, 0.5 becomes
      // 0, 0.5, 1. The stable sort keeps children with equal thresholds in file order.
      std::stable_sort(
          st.blend.begin(), st.blend.end(),
          [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
    }
    st.speed = number(s, "speed", f, 1);
    if (s.contains("speedParameter")) {
      st.speedParameter = parameter(c, text(s, "speedParameter", f), f + ".speedParameter");
      if (c.parameters[st.speedParameter].type != ParamType::Float)
        fail(f + ".speedParameter", "must be a float parameter");
    }
    // Three outcomes: an absent key leaves -1, which defers to the clip's own flag, while false
    // gives 0 and true gives 1, both overriding it.
    if (s.contains("loop")) st.loop = flag(s, "loop", f, false) ? 1 : 0;
    st.mirror = flag(s, "mirror", f, false);
    return st;
  }

  Condition condition(const json& j, const std::string& f, const AnimatorController& c) const {
    if (!j.is_object()) fail(f, "must be an object");
    Condition k;
    k.parameter = parameter(c, text(j, "parameter", f), f + ".parameter");
    static const std::map<std::string, ConditionMode> kModes = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEquals", ConditionMode::NotEquals}};
    std::string mode = text(j, "mode", f);
    auto m = kModes.find(mode);
    if (m == kModes.end())
      fail(f + ".mode", "must be If, IfNot, Greater, Less, Equals or NotEquals");
    k.mode = m->second;
    ParamType t = c.parameters[k.parameter].type;
    bool boolean = t == ParamType::Bool || t == ParamType::Trigger;
    // If and IfNot need a bool or trigger, Greater and Less an int or float, and Equals and
    // NotEquals an int. So Equals on a float parameter is refused, as is Greater on a bool.
    bool fits = (k.mode == ConditionMode::If || k.mode == ConditionMode::IfNot) ? boolean
                : (k.mode == ConditionMode::Greater || k.mode == ConditionMode::Less)
                    ? !boolean
                    : t == ParamType::Int;
    if (!fits)
      fail(f + ".mode", mode + " does not apply to parameter \"" + c.parameters[k.parameter].name +
                            "\" of its type");
    // Numeric conditions must state their threshold. For bools and triggers the key is not read
    // and the threshold stays 0.
    if (!boolean) {
      if (!j.contains("threshold")) fail(f + ".threshold", "is missing");
      k.threshold = number(j, "threshold", f, 0);
    }
    return k;
  }

  // Reads states before the default and the transitions, because both of those name states. The
  // layer is appended to the controller at the very end, so the duplicate check compares it with
  // the earlier layers only.
  void layer(const json& l, const std::string& f, AnimatorController& c) {
    if (!l.is_object()) fail(f, "must be an object");
    LayerDef layer;
    layer.name = text(l, "name", f);
    for (auto& other : c.layers)
      if (other.name == layer.name) fail(f + ".name", "\"" + layer.name + "\" is used twice");
    layer.weight = number(l, "weight", f, 1);
    if (layer.weight < 0 || layer.weight > 1) fail(f + ".weight", "must lie in 0..1");
    if (l.contains("blending")) {
      std::string b = text(l, "blending", f);
      if (b == "override")
        layer.blending = LayerBlending::Override;
      else if (b == "additive")
        layer.blending = LayerBlending::Additive;
      else
        fail(f + ".blending", "must be override or additive");
    }
    if (l.contains("mask")) {
      const json& m = l["mask"];
      std::string mf = f + ".mask";
      if (!m.is_object()) fail(mf, "must be an object");
      const json& js = need(m, "joints", mf);
      if (!js.is_array()) fail(mf + ".joints", "must list joint names");
      for (size_t k = 0; k < js.size(); ++k) {
        if (!js[k].is_string()) fail(mf + ".joints[" + std::to_string(k) + "]", "must be a name");
        layer.mask.push_back(js[k].get<std::string>());
      }
      // Read only inside a mask object. Without a mask the joint list stays empty, which means
      // every joint.
      layer.maskChildren = flag(m, "children", mf, true);
    }
    const json& ss = need(l, "states", f);
    if (!ss.is_array() || ss.empty()) fail(f + ".states", "must list at least one state");
    for (size_t k = 0; k < ss.size(); ++k) {
      std::string sf = f + ".states[" + std::to_string(k) + "]";
      StateDef st = state(ss[k], sf, c);
      if (layer.findState(st.name) >= 0) fail(sf + ".name", "\"" + st.name + "\" is used twice");
      layer.states.push_back(std::move(st));
    }
    // Without this key defaultState stays 0, a valid index because the list of states was checked
    // to be non-empty.
    if (l.contains("default")) {
      std::string d = text(l, "default", f);
      layer.defaultState = layer.findState(d);
      if (layer.defaultState < 0) fail(f + ".default", "no state \"" + d + "\" in this layer");
    }
    if (l.contains("transitions")) {
      const json& ts = l["transitions"];
      if (!ts.is_array()) fail(f + ".transitions", "must be a list");
      for (size_t k = 0; k < ts.size(); ++k) {
        std::string tf = f + ".transitions[" + std::to_string(k) + "]";
        const json& t = ts[k];
        if (!t.is_object()) fail(tf, "must be an object");
        Transition tr;
        std::string from = text(t, "from", tf);
        if (from != kAnyState) {
          tr.from = layer.findState(from);
          if (tr.from < 0) fail(tf + ".from", "no state \"" + from + "\" in this layer");
        }
        std::string to = text(t, "to", tf);
        tr.to = layer.findState(to);
        if (tr.to < 0) fail(tf + ".to", "no state \"" + to + "\" in this layer");
        if (t.contains("conditions")) {
          const json& cs = t["conditions"];
          if (!cs.is_array()) fail(tf + ".conditions", "must be a list");
          for (size_t n = 0; n < cs.size(); ++n)
            tr.conditions.push_back(
                condition(cs[n], tf + ".conditions[" + std::to_string(n) + "]", c));
        }
        tr.hasExitTime = flag(t, "hasExitTime", tf, false);
        // In passes of the source state: the fallback of 1 is the end of the first pass, and
        // values above 1 are allowed. The number is read and checked even when hasExitTime is
        // false.
        tr.exitTime = number(t, "exitTime", tf, 1);
        if (tr.exitTime < 0) fail(tf + ".exitTime", "must not be negative");
        // An empty condition list is therefore legal only together with hasExitTime.
        if (!tr.hasExitTime && tr.conditions.empty())
          fail(tf, "has neither conditions nor an exit time, so it would fire every frame");
        tr.duration = number(t, "duration", tf, 0);
        if (tr.duration < 0) fail(tf + ".duration", "must not be negative");
        tr.canTransitionToSelf = flag(t, "canTransitionToSelf", tf, false);
        // Taken before the push below, so it is the position this transition will have. The third
        // transition in the file gets index 2; if it leaves state 0, that 2 goes into
        // states[0].transitions, and if it comes from "Any State", into anyState. Both lists thus
        // keep file order.
        int index = static_cast<int>(layer.transitions.size());
        if (tr.from < 0)
          layer.anyState.push_back(index);
        else
          layer.states[tr.from].transitions.push_back(index);
        layer.transitions.push_back(std::move(tr));
      }
    }
    c.layers.push_back(std::move(layer));
  }

 private:
  const std::string& file_;
  const std::function<std::shared_ptr<const Clip>(const std::string&)>& clipByName_;
  std::map<std::string, int> clipIndex_;
};

}  // namespace

// The returned controller owns its data and shares the clips. The text is needed only during the
// call.
std::shared_ptr<AnimatorController> parseController(
    std::string_view text, const std::string& file,
    const std::function<std::shared_ptr<const Clip>(const std::string&)>& clip) {
  Reader r(file, clip);
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number past a double
    r.fail("(file)", std::string("is not valid JSON: ") + e.what());
  }
  // A bare list or number is valid JSON, so it passes the parse and has to be refused here.
  if (!j.is_object()) r.fail("(file)", "must hold an object");
  auto c = std::make_shared<AnimatorController>();
  c->file = file;
  r.parameters(j, *c);
  if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
    r.fail("layers", "must list at least one layer");
  for (size_t i = 0; i < j["layers"].size(); ++i)
    r.layer(j["layers"][i], "layers[" + std::to_string(i) + "]", *c);
  // Runs after the layers, because c->clips is filled only as states name their clips. A curve
  // whose name matches no declared parameter is accepted; one that matches an int, bool or trigger
  // is an error.
  for (size_t i = 0; i < c->clips.size(); ++i)
    for (auto& curve : c->clips[i]->curves) {
      int p = c->findParameter(curve.parameter);
      if (p >= 0 && c->parameters[p].type != ParamType::Float)
        r.fail("parameters", "\"" + curve.parameter + "\" is driven by a curve of clip \"" +
                                 c->clips[i]->name + "\" and must be a float");
    }
  return c;
}

}  // namespace eng
