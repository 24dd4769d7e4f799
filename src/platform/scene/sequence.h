// Timed sequences: C++20 coroutines that a behaviour starts and the world resumes.
//   Sequence Intro() { co_await Seconds(5); camera.show(); co_await Seconds(2.5f); ... }
// A sequence runs at once up to its first wait. Seconds count scaled game time, so they
// stand still at time scale 0; RealSeconds do not. Hiding or destroying the owner's
// object ends its sequences.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct WaitState {
  enum class Kind { None, Frame, Seconds, RealSeconds, Until } kind = Kind::None;
  float remaining = 0;
  uint64_t sinceFrame = 0;  // a wait never ends in the frame that began it
  std::function<bool()> until;
};

class Sequence {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  Handle handle() const { return h_; }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

namespace detail {
uint64_t currentFrame();
template <WaitState::Kind K>
struct TimedWait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = {K, seconds, currentFrame(), {}};
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game seconds.
using Seconds = detail::TimedWait<WaitState::Kind::Seconds>;
// Unscaled seconds: go on while the game is paused.
using RealSeconds = detail::TimedWait<WaitState::Kind::RealSeconds>;

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = {WaitState::Kind::Frame, 0, detail::currentFrame(), {}};
  }
  void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle h) {
    h.promise().wait = {WaitState::Kind::Until, 0, detail::currentFrame(), std::move(condition)};
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
