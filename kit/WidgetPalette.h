#pragma once

#include <QPalette>

// The program's dark colours for the few Qt widgets it shows (a message box,
// Qt's own file dialog), made from the same tokens as its views.
QPalette widgetPalette();
