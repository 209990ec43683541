#pragma once

#include "kit/Context.h"

class QObject;
class QQmlEngine;

// Before the application object: the Controls style is fixed (Basic) so the
// look does not depend on the desktop, and windows draw with the software
// renderer unless QT_QUICK_BACKEND or QSG_RHI_BACKEND names another.
void prepareQml();
// Every engine of the program and its tests: module import path, the kit's
// image providers (program icons from the context's desktop, else the views'
// fallback symbols), and the context that objects QML creates itself find
// through engineContext().
void prepareEngine(QQmlEngine* engine, const Context& context);

// The context of the engine that made `qmlObject`, for the few objects that
// QML creates itself and so cannot be handed one (ContextObject): the only
// look-up of a context in the program. An empty context when the
// object was not made by a prepared engine.
Context engineContext(const QObject* qmlObject);
