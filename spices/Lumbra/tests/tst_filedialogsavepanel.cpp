#include "spices/Lumbra/linux/FileDialogSavePanel.h"

#include "kit/Orvik.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the modal window of type W once it is up (the panel's own
// event loop is running then), as a user acting on it.
template <class W>
void whenShown(std::function<void(W*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      act(window);
    }
  });
  poll->start(10);
}

}  // namespace

// Qt's own file dialog and message box, on the offscreen platform.
class TestFileDialogSavePanel : public QObject {
  Q_OBJECT
 private slots:
  void asksForAPngFileStartingFromTheSuggestedName() {
    QTemporaryDir dir;
    FileDialogSavePanel panel;
    QString shownName;
    QColor windowColour, fieldColour;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->defaultSuffix(), QString("png"));
      QVERIFY(dialog->nameFilters().join(' ').contains("*.png"));
      shownName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      // Qt's own dialog, in the program's dark colours down to its fields.
      windowColour = dialog->palette().color(QPalette::Window);
      fieldColour = dialog->findChild<QLineEdit*>("fileNameEdit")->palette().color(QPalette::Base);
      dialog->selectFile(dir.filePath("picked"));
      QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    const auto chosen = panel.ask("Lumbra 31-12-26 23:59:58.png");
    QCOMPARE(shownName, QString("Lumbra 31-12-26 23:59:58.png"));
    QCOMPARE(chosen, std::optional<QString>(dir.filePath("picked.png")));
    QCOMPARE(windowColour, Orvik::kettle());
    QCOMPARE(fieldColour, Orvik::stall());

    // The next one opens where the last was saved; cancelling answers nothing.
    QString opened;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
      opened = dialog->directory().absolutePath();
      dialog->reject();
    });
    QCOMPARE(panel.ask("Lumbra.png"), std::nullopt);
    QCOMPARE(opened, QDir(dir.path()).absolutePath());
  }

  void tellsAFailureAsPlainText() {
    FileDialogSavePanel panel;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QColor colour;
    whenShown<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      format = box->textFormat();
      colour = box->palette().color(QPalette::Window);
      box->accept();
    });
    panel.tellFailure("The shot could not be saved.", "/tmp/<b>bold</b>.png\nFile too large");
    QCOMPARE(shown, QString("The shot could not be saved.\n\n/tmp/<b>bold</b>.png\nFile too large"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(colour, Orvik::kettle());
  }
};

QTEST_MAIN(TestFileDialogSavePanel)
#include "tst_filedialogsavepanel.moc"
