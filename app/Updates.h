#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVersionNumber>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Software updates: with a feed and a signing key built in, the popover offers
// a check. A check fetches the feed and its detached Ed25519 signature (the
// feed's address with ".sig" added to its path) over https, and only when the
// built-in key verifies the signature over the feed's bytes tells the user
// whether a newer version exists, with a link to it; nothing is downloaded or run.
class Updates : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The shell owns the updater")
  Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)

 public:
  // The two values the build supplies (ORVIK_UPDATE_FEED, ORVIK_UPDATE_KEY).
  struct Bundle {
    QString feed;
    QString key;  // the 32 bytes of an Ed25519 public key, in base64 or hex
  };
  static Bundle built();

  // What the feed offers: {"version": "1.2.0", "link": "https://…"}.
  struct Release {
    QVersionNumber version;
    QUrl link;  // empty unless https
  };
  enum class Outcome { Newer, UpToDate, Failed };
  // Tells the user how a check went; the default shows a dialog.
  using Teller = std::function<void(Outcome, const Release&)>;

  explicit Updates(Bundle bundle = built(), QObject* parent = nullptr);
  ~Updates() override;

  // Starts the updater when both values are there, the feed is an https URL
  // and the key is an Ed25519 public key.
  void begin();
  bool canCheck() const { return canCheck_; }
  // A check the user asked for; does nothing unless canCheck.
  Q_INVOKABLE void checkForUpdates();
  void setTeller(Teller teller) { teller_ = std::move(teller); }

  static bool isAcceptableFeed(const QString& feed);
  // The key's 32 raw bytes from 64 hex digits or strict base64; nothing otherwise.
  static std::optional<QByteArray> publicKey(const QString& text);
  // Whether `signature` is the Ed25519 signature of all of `feed` by `key`.
  static bool isSignedBy(const QByteArray& feed, const QByteArray& signature, const QByteArray& key);
  static std::optional<Release> parseFeed(const QByteArray& body);
  // Where checks fetch from; the updater's own manager unless set (tests).
  void setNetwork(QNetworkAccessManager* network) { network_ = network; }
  static Outcome judge(const std::optional<Release>& offered, const QVersionNumber& running);

 signals:
  void canCheckChanged();

 private:
  QNetworkReply* fetch(const QUrl& url);
  void fetchedFeed(QNetworkReply* reply);
  void fetchedSignature(QNetworkReply* reply, const QByteArray& feed);
  void conclude(const std::optional<Release>& offered);
  static void tell(Outcome outcome, const Release& release);

  Bundle bundle_;
  QByteArray key_;
  bool canCheck_ = false;
  Teller teller_ = &Updates::tell;
  QNetworkAccessManager* network_ = nullptr;
  QPointer<QNetworkReply> pending_;
};
