// The keep-out list as the settings file holds it: decoded, written back in
// the stored form and decoded again.
#include "fuzz/FuzzInput.h"
#include "spices/Nerrin/Blocked.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<QList<Blocked>> list = Blocked::decodeList(fuzz::bytes(data, size));
  if (!list) return 0;
  const std::optional<QByteArray> stored = Blocked::encodeList(*list);
  fuzz::require(stored.has_value(), "every list that is read can be stored");
  const std::optional<QList<Blocked>> again = Blocked::decodeList(*stored);
  fuzz::require(again.has_value() && *again == *list, "what is stored reads back the same");
  fuzz::require(Blocked::encodeList(*again) == stored, "the stored form is one form");
  return 0;
}
