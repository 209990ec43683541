#include "spices/Nerrin/linux/MessageBoxAlert.h"

#include <QMessageBox>

void MessageBoxAlert::run(const QString& message, const QString& informative, const QString& button) {
  QMessageBox box;
  box.setTextFormat(Qt::PlainText);
  box.setIcon(QMessageBox::Information);
  box.setText(message);
  box.setInformativeText(informative);
  box.addButton(button, QMessageBox::AcceptRole);
  // Modal before it is shown: exec() on a box already shown would leave it modeless.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
}
