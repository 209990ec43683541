#pragma once

#include <utility>

// The models' rule for observable properties: an equal value is stored but not
// announced. Returns whether observers must be told.
//   if (assign(level_, v)) emit levelChanged();
template <class T, class U>
bool assign(T& field, U&& value) {
  const bool changed = !(field == value);
  field = std::forward<U>(value);
  return changed;
}
