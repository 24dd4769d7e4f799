/*
 * Holds named callables with their argument kinds and finds them by linear search.
 */
#include "platform/scene/operations.h"

namespace eng {

// Relies on ArgKind following the order of the Arg alternatives: a float has index 2, which is
// Float.
ArgKind kindOf(const Arg& a) { return static_cast<ArgKind>(a.index()); }

const char* kindName(ArgKind k) {
  static const char* kNames[] = {"no argument", "an integer", "a number", "a text"};
  return kNames[static_cast<int>(k)];
}

void OperationTable::add(std::string name, ArgKind kind, std::function<void(const Arg&)> call) {
  if (find(name)) throw WiringError("operation '" + name + "' is declared twice");
  ops_.push_back({std::move(name), kind, std::move(call)});
}

const Operation* OperationTable::find(std::string_view name) const {
  for (auto& op : ops_)
    if (op.name == name) return &op;
  return nullptr;
}

}  // namespace eng
