#include "spices/Crimble/ShelfFigures.h"

#include "kit/Format.h"

QString ShelfFigures::fileSize(double bytes) const { return formatByteCount(qint64(bytes), ByteStyle::File); }
