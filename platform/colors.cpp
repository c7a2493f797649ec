#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include "graphics/canvas.h"

namespace velkona::platform {

namespace {

QColor SystemColor(uint32_t index) {
    const QPalette p = QGuiApplication::palette();
    switch (index) {
    case 1: return p.color(QPalette::Window);                        // desktop
    case 2: return p.color(QPalette::Active, QPalette::Highlight);   // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return p.color(QPalette::Window);                        // menu
    case 5: return p.color(QPalette::Base);                          // window background
    case 6: return p.color(QPalette::Shadow);                        // window frame
    case 7: return p.color(QPalette::WindowText);                    // menu text
    case 8: return p.color(QPalette::Text);                          // window text
    case 9: return p.color(QPalette::HighlightedText);               // caption text
    case 10:
    case 11: return p.color(QPalette::Mid);                          // borders
    case 12: return p.color(QPalette::Dark);                         // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);                       // button face
    case 16: return p.color(QPalette::Dark);                         // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);     // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 19: return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return p.color(QPalette::Light);                        // 3D highlight
    case 21: return p.color(QPalette::Shadow);                       // 3D dark shadow
    case 22: return p.color(QPalette::Midlight);                     // 3D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Button);                       // 0 scroll bars and others
    }
}

}  // namespace

QColor ToQColor(uint32_t colorNumber) {
    if (colorNumber & kSystemColor) return SystemColor(colorNumber & 0xFFu);
    return QColor(static_cast<int>(colorNumber & 0xFF), static_cast<int>((colorNumber >> 8) & 0xFF),
                  static_cast<int>((colorNumber >> 16) & 0xFF));
}

uint32_t ToColorNumber(const QColor& c) { return VbRgb(c.red(), c.green(), c.blue()); }

}  // namespace velkona::platform
