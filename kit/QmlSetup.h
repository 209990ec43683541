#pragma once

class AppIcons;
class QQmlEngine;

// Before the application object: the Controls style is fixed (Basic) so the
// look does not depend on the desktop, and windows draw with the software
// renderer unless QT_QUICK_BACKEND or QSG_RHI_BACKEND names another.
void prepareQml();
// Every engine of the program and its tests: module import path and the kit's
// image providers; program icons come from `appIcons` (borrowed; null: the
// views' fallback symbols only).
void prepareEngine(QQmlEngine* engine, AppIcons* appIcons = nullptr);
