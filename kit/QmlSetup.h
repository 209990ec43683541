#pragma once

class QQmlEngine;

// Before the first QML engine: the Controls style is fixed (Basic) so the look
// does not depend on the desktop.
void prepareQml();
// Every engine of the program and its tests: module import path and the kit's
// image providers.
void prepareEngine(QQmlEngine* engine);
