#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class Environment;
class Stall;

// Demo mode (ORVIK_DEMO present, any value): fills three spices with content
// at start-up so the program can be shown without setting anything up.
namespace Demo {

inline constexpr int shelfSeed = 6;

bool isOn(const Environment& environment);
// Hands every spice of the stall the demo content; the spices that show such
// content take it, the rest ignore it.
void seed(Stall& stall, const Environment& environment);
// The folder's visible entries by name, at most `limit` (all for a negative
// limit); empty when the folder cannot be read.
QList<QUrl> visibleEntries(const QString& folder, int limit = shelfSeed);

}  // namespace Demo
