#include "spices/Nerrin/linux/MessageBoxAlert.h"

#include "kit/WidgetPalette.h"

#include <QMessageBox>

MessageBoxAlert::MessageBoxAlert() = default;
MessageBoxAlert::~MessageBoxAlert() = default;

void MessageBoxAlert::show(const QString& message, const QString& informative, const QString& button,
                           std::function<void()> answered) {
  // A fresh box each time. The one before may be the very sender whose answer
  // led here: it goes once its signal is done, and gives no answer of its own.
  if (box_) {
    box_->disconnect();
    box_->hide();
    box_.release()->deleteLater();
  }
  box_ = std::make_unique<QMessageBox>();
  QMessageBox* box = box_.get();
  box->setPalette(widgetPalette());
  box->setTextFormat(Qt::PlainText);
  box->setIcon(QMessageBox::Information);
  box->setText(message);
  box->setInformativeText(informative);
  box->addButton(button, QMessageBox::AcceptRole);
  box->setWindowModality(Qt::ApplicationModal);
  // The box is the connection's context: once it is gone, no answer comes.
  QObject::connect(box, &QDialog::finished, box, [answered = std::move(answered)] {
    if (answered) answered();
  });
  box->open();
  box->raise();
  box->activateWindow();
}
