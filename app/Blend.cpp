#include "app/Blend.h"

#include "kit/Stall.h"
#include "spices/Brumel/BrumelSpice.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/linux/QuickPanelHost.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/linux/HomeScanSource.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/linux/LinuxBatterySource.h"
#include "spices/Lumbra/LumbraSpice.h"
#include "spices/Lumbra/linux/FileDialogSavePanel.h"
#include "spices/Lumbra/linux/ProcessCaptureTool.h"
#include "spices/Lumbra/linux/TesseractRecogniser.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/linux/MessageBoxAlert.h"
#include "spices/Ostrel/OstrelSpice.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Vantor/VantorSpice.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"

std::unique_ptr<Stall> Blend::build(const Context& context, Stall::Steep steep) {
  auto stall = std::make_unique<Stall>(context);
  stall->add(new VantorSpice(context), steep);
  stall->add(new BrumelSpice(context), steep);
  stall->add(new OstrelSpice(context), steep);
  stall->add(new PellowSpice(context, std::make_unique<VitalsReader>()), steep);
  stall->add(new HeskSpice(context, std::make_unique<LinuxBatterySource>()), steep);
  stall->add(new DrummetSpice(context, std::make_unique<HomeScanSource>(context.environment)), steep);
  stall->add(new LumbraSpice(context, std::make_unique<ProcessCaptureTool>(context.quit),
                             std::make_unique<TesseractRecogniser>(TesseractRecogniser::besideProgram(), context.quit),
                             std::make_unique<FileDialogSavePanel>()), steep);
  stall->add(new NerrinSpice(context, std::make_unique<MessageBoxAlert>()), steep);
  stall->add(new ZandorSpice(context, std::make_unique<PulseAudioObjects>(PulseAudioObjects::besideProgram())), steep);
  stall->add(new CrimbleSpice(context, std::make_unique<QuickPanelHost>(context)), steep);
  return stall;
}

std::function<double()> Blend::processorShare() {
  auto reader = std::make_shared<VitalsReader>();
  return [reader] { return reader->read().cpu; };
}
