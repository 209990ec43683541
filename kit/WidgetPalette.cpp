#include "kit/WidgetPalette.h"

#include "kit/Orvik.h"

QPalette widgetPalette() {
  QPalette p(Orvik::kettleHi(), Orvik::kettle());  // button, window
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
    p.setColor(role, Orvik::malai());
  p.setColor(QPalette::Base, Orvik::stall());
  p.setColor(QPalette::AlternateBase, Orvik::kettleHi());
  p.setColor(QPalette::ToolTipBase, Orvik::kettleHi());
  p.setColor(QPalette::PlaceholderText, Orvik::malaiFaint());
  p.setColor(QPalette::BrightText, Orvik::malai());
  p.setColor(QPalette::Highlight, Orvik::brass());
  p.setColor(QPalette::HighlightedText, Orvik::stall());
  p.setColor(QPalette::Link, Orvik::brass());
  p.setColor(QPalette::LinkVisited, Orvik::brassDim());
  // The frames' shading, from the rim outward.
  p.setColor(QPalette::Light, Orvik::rim());
  p.setColor(QPalette::Midlight, Orvik::rim());
  p.setColor(QPalette::Mid, Orvik::rim());
  p.setColor(QPalette::Dark, Orvik::stall());
  p.setColor(QPalette::Shadow, Orvik::stall());
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, Orvik::malaiFaint());
  p.setColor(QPalette::Disabled, QPalette::Highlight, Orvik::rim());
  return p;
}
