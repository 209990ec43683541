// The update feed as a server may send it: read into a release, then judged
// against the running version. Only the judgement: the signature over the feed
// gets a target of its own.
#include "app/Updates.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<Updates::Release> release = Updates::parseFeed(fuzz::bytes(data, size));
  if (release) {
    fuzz::require(!release->version.isNull(), "a release has a version");
    fuzz::require(release->link.isEmpty() || release->link.scheme() == QLatin1String("https"),
                  "a link only over https");
  }
  for (const char* running : {"0.1.0", "1.2", "99999.0.0"}) {
    const auto outcome = Updates::judge(release, QVersionNumber::fromString(QLatin1String(running)));
    fuzz::require((outcome == Updates::Outcome::Failed) == !release.has_value(), "a feed read is judged");
    if (release && release->version.normalized() == QVersionNumber::fromString(QLatin1String(running)).normalized())
      fuzz::require(outcome == Updates::Outcome::UpToDate, "the same version is no update");
  }
  return 0;
}
