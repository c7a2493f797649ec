#pragma once
// Colour numbers of the drawing surface (red in the lowest byte, system colours from
// kSystemColor) as Qt colours.
#include <QColor>
#include <cstdint>

namespace velkona::platform {

// A colour number as a Qt colour; system colours come from the application's palette.
QColor ToQColor(uint32_t colorNumber);
// The colour number of an opaque Qt colour.
uint32_t ToColorNumber(const QColor& c);

}  // namespace velkona::platform
