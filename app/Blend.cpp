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

std::unique_ptr<Stall> Blend::build(const Context& context) {
  auto stall = std::make_unique<Stall>(context);
  stall->add(new VantorSpice(context));
  stall->add(new BrumelSpice(context));
  stall->add(new OstrelSpice(context));
  stall->add(new PellowSpice(context, std::make_unique<VitalsReader>()));
  stall->add(new HeskSpice(context, std::make_unique<LinuxBatterySource>()));
  stall->add(new DrummetSpice(context, std::make_unique<HomeScanSource>(context.environment)));
  stall->add(new LumbraSpice(context, std::make_unique<ProcessCaptureTool>(context.quit),
                             std::make_unique<TesseractRecogniser>(context.quit),
                             std::make_unique<FileDialogSavePanel>()));
  stall->add(new NerrinSpice(context, std::make_unique<MessageBoxAlert>()));
  stall->add(new ZandorSpice(context, std::make_unique<PulseAudioObjects>()));
  stall->add(new CrimbleSpice(context, std::make_unique<QuickPanelHost>(context)));
  return stall;
}

std::function<double()> Blend::processorShare() {
  auto reader = std::make_shared<VitalsReader>();
  return [reader] { return reader->read().cpu; };
}
