#include "kit/ContextObject.h"

#include "kit/QmlSetup.h"

void ContextObject::classBegin() { begin(engineContext(this)); }
