// The update feed's detached signature: a key as the build may supply it, a
// signature as a server may send it, and a feed signed by a key of our own.
//   input: key text \0 signature \0 feed
#include "app/Updates.h"
#include "fuzz/FuzzInput.h"

#include <openssl/evp.h>

namespace {

struct KeyPair {
  QByteArray publicKey;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> secret{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                             &EVP_PKEY_free};
  KeyPair() {
    size_t length = 32;
    publicKey.resize(qsizetype(length));
    if (!secret || EVP_PKEY_get_raw_public_key(secret.get(), reinterpret_cast<unsigned char*>(publicKey.data()),
                                               &length) != 1)
      std::abort();
  }
  QByteArray sign(const QByteArray& feed) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, secret.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(feed.constData()), size_t(feed.size())) != 1)
      std::abort();
    return signature;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const KeyPair ours;
  const QList<QByteArray> parts = fuzz::parts(data, size);
  const QByteArray offered = parts.value(1);
  const QByteArray feed = parts.mid(2).join('\0');

  const std::optional<QByteArray> key = Updates::publicKey(QString::fromUtf8(parts.value(0)));
  fuzz::require(!key || key->size() == 32, "a key is 32 bytes");

  const QByteArray signature = ours.sign(feed);
  fuzz::require(Updates::isSignedBy(feed, signature, ours.publicKey), "our signature holds");
  fuzz::require(Updates::isSignedBy(feed, offered, ours.publicKey) == (offered == signature),
                "no other signature holds");
  QByteArray flipped = signature;
  flipped[qsizetype(size % 64)] = char(flipped[qsizetype(size % 64)] ^ (1 << (size % 8)));
  fuzz::require(!Updates::isSignedBy(feed, flipped, ours.publicKey), "a changed signature fails");
  fuzz::require(!Updates::isSignedBy(feed + 'x', signature, ours.publicKey), "a longer feed fails");
  fuzz::require(!Updates::isSignedBy(feed, signature + '\0', ours.publicKey), "a longer signature fails");
  if (key) {
    fuzz::require(Updates::isSignedBy(feed, signature, *key) == (*key == ours.publicKey), "only our key verifies");
  }
  return 0;
}
