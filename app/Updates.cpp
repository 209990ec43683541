#include "app/Updates.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <memory>

#include <openssl/evp.h>

namespace {
// A feed is a few hundred bytes; anything far larger is not one.
constexpr qint64 feedLimit = 64 * 1024;
constexpr qsizetype keyBytes = 32;
constexpr qsizetype signatureBytes = 64;

bool isHttps(const QUrl& url) { return url.scheme() == QLatin1String("https"); }
}  // namespace

Updates::Bundle Updates::built() { return {QStringLiteral(ORVIK_UPDATE_FEED), QStringLiteral(ORVIK_UPDATE_KEY)}; }

Updates::Updates(Bundle bundle, QObject* parent) : QObject(parent), bundle_(std::move(bundle)) {}

Updates::~Updates() = default;

bool Updates::isAcceptableFeed(const QString& feed) {
  const QUrl url(feed, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::optional<QByteArray> Updates::publicKey(const QString& text) {
  const QByteArray ascii = text.trimmed().toLatin1();
  QByteArray key;
  const bool hex = ascii.size() == 2 * keyBytes && std::all_of(ascii.begin(), ascii.end(), [](char c) {
                     return std::isxdigit(static_cast<unsigned char>(c));
                   });
  if (hex) {
    key = QByteArray::fromHex(ascii);
  } else if (auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors)) {
    key = *decoded;
  }
  if (key.size() != keyBytes) return std::nullopt;
  return key;
}

bool Updates::isSignedBy(const QByteArray& feed, const QByteArray& signature, const QByteArray& key) {
  if (key.size() != keyBytes || signature.size() != signatureBytes) return false;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                  static_cast<size_t>(key.size())),
      &EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!pkey || !context) return false;
  // Ed25519 hashes inside: no digest, and the whole message in one call.
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                          static_cast<size_t>(signature.size()),
                          reinterpret_cast<const unsigned char*>(feed.constData()),
                          static_cast<size_t>(feed.size())) == 1;
}

void Updates::begin() {
  if (bundle_.feed.isEmpty() || bundle_.key.isEmpty()) return;
  // What is fetched from outside comes over https or not at all.
  if (!isAcceptableFeed(bundle_.feed)) return;
  // A key that verifies nothing is no key.
  const auto key = publicKey(bundle_.key);
  if (!key) return;
  key_ = *key;
  if (!canCheck_) {
    canCheck_ = true;
    emit canCheckChanged();
  }
}

void Updates::checkForUpdates() {
  if (!canCheck_ || pending_) return;
  QNetworkReply* reply = fetch(QUrl(bundle_.feed));
  connect(reply, &QNetworkReply::finished, this, [this, reply] { fetchedFeed(reply); });
}

QNetworkReply* Updates::fetch(const QUrl& url) {
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request{url};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(15000);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Orvik/%1").arg(QCoreApplication::applicationVersion()));
  QNetworkReply* reply = network_->get(request);
  pending_ = reply;
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received > feedLimit) reply->abort();
  });
  return reply;
}

void Updates::fetchedFeed(QNetworkReply* reply) {
  reply->deleteLater();
  // A redirect may not leave https either.
  if (reply->error() != QNetworkReply::NoError || !isHttps(reply->url())) return conclude(std::nullopt);
  const QByteArray feed = reply->read(feedLimit);
  QUrl signature(bundle_.feed);
  signature.setPath(signature.path() + QStringLiteral(".sig"));
  QNetworkReply* next = fetch(signature);
  connect(next, &QNetworkReply::finished, this, [this, next, feed] { fetchedSignature(next, feed); });
}

void Updates::fetchedSignature(QNetworkReply* reply, const QByteArray& feed) {
  reply->deleteLater();
  if (reply->error() != QNetworkReply::NoError || !isHttps(reply->url())) return conclude(std::nullopt);
  // Nothing of a feed is read before its signature holds.
  if (!isSignedBy(feed, reply->read(signatureBytes + 1), key_)) return conclude(std::nullopt);
  conclude(parseFeed(feed));
}

void Updates::conclude(const std::optional<Release>& offered) {
  pending_ = nullptr;
  const Outcome outcome = judge(offered, QVersionNumber::fromString(QCoreApplication::applicationVersion()));
  if (teller_) teller_(outcome, offered.value_or(Release{}));
}

std::optional<Updates::Release> Updates::parseFeed(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject feed = doc.object();
  qsizetype suffix = 0;
  const QString text = feed.value(QLatin1String("version")).toString();
  const QVersionNumber version = QVersionNumber::fromString(text, &suffix);
  // "1.2" and "1.2.0" are versions; "1.2-beta" and "latest" are not.
  if (version.isNull() || suffix != text.size()) return std::nullopt;
  Release release{version, {}};
  const QUrl link(feed.value(QLatin1String("link")).toString(), QUrl::StrictMode);
  if (link.isValid() && link.scheme() == QLatin1String("https") && !link.host().isEmpty()) release.link = link;
  return release;
}

Updates::Outcome Updates::judge(const std::optional<Release>& offered, const QVersionNumber& running) {
  if (!offered) return Outcome::Failed;
  return QVersionNumber::compare(offered->version.normalized(), running.normalized()) > 0 ? Outcome::Newer
                                                                                          : Outcome::UpToDate;
}

void Updates::tell(Outcome outcome, const Release& release) {
  auto* box = new QMessageBox();
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(tr("Software Update"));
  box->setTextFormat(Qt::PlainText);
  switch (outcome) {
    case Outcome::Newer:
      box->setIcon(QMessageBox::Information);
      box->setText(tr("Orvik %1 is available. You have %2.")
                       .arg(release.version.toString(), QCoreApplication::applicationVersion()));
      if (!release.link.isEmpty()) {
        QPushButton* open = box->addButton(tr("Open Download Page"), QMessageBox::AcceptRole);
        const QUrl link = release.link;
        QObject::connect(open, &QPushButton::clicked, [link] { QDesktopServices::openUrl(link); });
      }
      box->addButton(QMessageBox::Close);
      break;
    case Outcome::UpToDate:
      box->setIcon(QMessageBox::Information);
      box->setText(tr("Orvik %1 is the newest version.").arg(QCoreApplication::applicationVersion()));
      box->addButton(QMessageBox::Ok);
      break;
    case Outcome::Failed:
      box->setIcon(QMessageBox::Warning);
      box->setText(tr("Orvik could not find out whether a newer version exists. Try again later."));
      box->addButton(QMessageBox::Ok);
      break;
  }
  box->show();
  box->raise();
  box->activateWindow();
}
