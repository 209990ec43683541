// A small window of the kit's shared views, held open until it has settled,
// then its resident memory is printed. The renderer is the process's default,
// or the one QT_QUICK_BACKEND / QSG_RHI_BACKEND name.
#include "kit/QmlSetup.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)

namespace {

// The first "<key>: <n> kB" line of a /proc file, in kB; -1 when absent.
long kilobytes(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QRegularExpression line("^" + QRegularExpression::escape(key) + R"(:\s+(\d+) kB)",
                                QRegularExpression::MultilineOption);
  const auto match = line.match(QString::fromLatin1(file.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : -1;
}

const char* apiName(QSGRendererInterface::GraphicsApi api) {
  switch (api) {
    case QSGRendererInterface::Software: return "software";
    case QSGRendererInterface::OpenGL: return "opengl";
    case QSGRendererInterface::Vulkan: return "vulkan";
    default: return "other";
  }
}

const char* scene = R"(
import QtQuick
import Orvik.Kit
Rectangle {
    width: 420; height: 260
    color: Orvik.stall
    Column {
        x: 16; y: 16; spacing: 12
        Row {
            spacing: 12
            Repeater {
                model: ["vantor", "brumel", "ostrel", "pellow", "hesk"]
                SpiceIcon { required property string modelData; required property int index
                            spiceId: modelData; size: 28; dimmed: index % 2 === 1 }
            }
        }
        Row {
            spacing: 14
            Repeater {
                model: 5
                SteepDot { required property int index; colour: Orvik.brass; on: index % 2 === 0; size: 8 }
            }
            Symbol { name: "pin.fill"; size: 12; color: Orvik.brass }
            Symbol { name: "magnifyingglass"; size: 12; color: Orvik.malaiFaint }
            Symbol { name: "speaker.wave.2.fill"; size: 14; color: Orvik.malaiDim }
        }
        Row {
            spacing: 12
            Repeater {
                model: 3
                Counter {
                    id: card
                    required property int index
                    raised: index === 1
                    Item {
                        width: 110; height: 64
                        Reading { x: 12; y: 12; value: (12.5 * (card.index + 1)).toFixed(1); unit: "GB" }
                        Reading { x: 12; y: 36; value: "87"; unit: "%" }
                    }
                }
            }
        }
    }
}
)";

}  // namespace

int main(int argc, char** argv) {
  prepareQml();
  QGuiApplication app(argc, argv);
  QQuickView view;
  prepareEngine(view.engine(), Context{});
  QQmlComponent component(view.engine());
  component.setData(scene, QUrl());
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (!root) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  root->setParentItem(view.contentItem());
  view.resize(int(root->width()), int(root->height()));
  view.show();

  // Some frames drawn and the animations over: the window at rest.
  int frames = 0;
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&frames] { ++frames; });
  const int settleMs = qEnvironmentVariableIntValue("ORVIK_BENCH_SETTLE_MS") > 0
                           ? qEnvironmentVariableIntValue("ORVIK_BENCH_SETTLE_MS")
                           : 1500;
  QTimer::singleShot(settleMs, &app, [&] {
    const long rss = kilobytes("/proc/self/smaps_rollup", "Rss");
    const long vmRss = kilobytes("/proc/self/status", "VmRSS");
    std::printf("renderer=%s frames=%d rss_kb=%ld vmrss_kb=%ld\n",
                apiName(view.rendererInterface()->graphicsApi()), frames, rss, vmRss);
    std::fflush(stdout);
    app.quit();
  });
  return app.exec();
}
