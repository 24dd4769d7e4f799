// Operations by name: the small table through which buttons, animation events and
// messages reach a behaviour. Binding an unknown name or a wrong argument kind throws
// at scene build time, so a wiring mistake never waits for a player to find it.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using Arg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, Text };

ArgKind kindOf(const Arg& a);
const char* kindName(ArgKind k);

struct Operation {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(const Arg&)> call;
};

class WiringError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class OperationTable {
 public:
  void add(std::string name, ArgKind kind, std::function<void(const Arg&)> call);
  const Operation* find(std::string_view name) const;
  const std::vector<Operation>& all() const { return ops_; }

 private:
  std::vector<Operation> ops_;
};

}  // namespace eng
