#pragma once
// Services of the desktop: opening a link or a document with the user's default program,
// and the screen's resolution.
#include <QString>

namespace velkona::platform {

// Opens a web address ("https://..."), a mail link ("mailto:...") or a local file with the
// desktop's default program. Returns false when the desktop could not open it; the caller
// reports that.
bool ShellOpen(const QString& target);

// Logical pixels per inch of the primary screen (96 without a screen).
int LogicalDpiX();
int LogicalDpiY();
// Twips (1/1440 inch) per pixel of the primary screen.
double TwipsPerPixelX();
double TwipsPerPixelY();
// Window sizes and positions given in twips, as pixels of the primary screen.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

}  // namespace velkona::platform
