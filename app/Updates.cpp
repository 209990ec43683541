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

namespace {
// A feed is a few hundred bytes; anything far larger is not one.
constexpr qint64 feedLimit = 64 * 1024;
}  // namespace

Updates::Bundle Updates::built() { return {QStringLiteral(ORVIK_UPDATE_FEED), QStringLiteral(ORVIK_UPDATE_KEY)}; }

Updates::Updates(Bundle bundle, QObject* parent) : QObject(parent), bundle_(std::move(bundle)) {}

Updates::~Updates() = default;

bool Updates::isAcceptableFeed(const QString& feed) {
  const QUrl url(feed, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void Updates::begin() {
  if (bundle_.feed.isEmpty() || bundle_.key.isEmpty()) return;
  // What is fetched from outside comes over https or not at all.
  if (!isAcceptableFeed(bundle_.feed)) return;
  if (!canCheck_) {
    canCheck_ = true;
    emit canCheckChanged();
  }
}

void Updates::checkForUpdates() {
  if (!canCheck_ || pending_) return;
  if (!network_) network_ = new QNetworkAccessManager(this);
  QNetworkRequest request{QUrl(bundle_.feed)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(15000);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Orvik/%1").arg(QCoreApplication::applicationVersion()));
  QNetworkReply* reply = network_->get(request);
  pending_ = reply;
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received > feedLimit) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void Updates::finished(QNetworkReply* reply) {
  reply->deleteLater();
  std::optional<Release> offered;
  // A redirect may not leave https either.
  if (reply->error() == QNetworkReply::NoError && reply->url().scheme() == QLatin1String("https")) {
    offered = parseFeed(reply->read(feedLimit));
  }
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
