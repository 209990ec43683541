#include "spices/Lumbra/linux/FileDialogSavePanel.h"

#include "kit/WidgetPalette.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

std::optional<QString> FileDialogSavePanel::ask(const QString& suggestedName) {
  if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
    folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(folder_).isDir()) folder_ = QDir::homePath();
  }
  QFileDialog dialog(nullptr, {}, folder_);
  // Qt's own dialog takes the program's colours; the desktop's own keeps its look.
  dialog.setPalette(widgetPalette());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setMimeTypeFilters({QStringLiteral("image/png")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(suggestedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString file = dialog.selectedFiles().constFirst();
  folder_ = QFileInfo(file).absolutePath();
  return file;
}

void FileDialogSavePanel::tellFailure(const QString& message, const QString& detail) {
  // One plain-text label: the detail holds a file name, which must not be
  // taken for markup (the informative label would guess).
  QMessageBox box(QMessageBox::Warning, tr("Lumbra"), message + QStringLiteral("\n\n") + detail, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setPalette(widgetPalette());
  box.exec();
}
