// The engine's log: information lines and errors, to standard error (and the host's log file).
#pragma once
#include <fmt/format.h>
#include <string_view>

namespace eng::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);
// Lines at or above this level are shown; tests lower the noise.
void setMinimumLevel(Level level);

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
  write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
  write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
  write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Tests read back what was logged.
struct Capture {
  Capture();
  ~Capture();
  bool contains(std::string_view text) const;
  std::string all() const;
};

}  // namespace eng::log
