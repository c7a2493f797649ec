#include "ui/dialogs/stability_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "platform/images.h"

namespace velkona::ui::pictures {

namespace {

const QColor kSteel(0, 85, 152), kSupport(80, 80, 80), kShape(200, 0, 0);

// A stored picture of that name when there is one, else the drawing.
QPixmap StoredOr(const char* name, QSize size, const std::function<void(QPainter&)>& draw) {
    if (platform::HasImage(name)) return platform::Image(name, size);
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pm;
}

void Pin(QPainter& p, QPointF at, double s = 6) {
    p.setPen(QPen(kSupport, 1.2));
    p.setBrush(Qt::NoBrush);
    QPolygonF t{at, at + QPointF(-s, s * 1.4), at + QPointF(s, s * 1.4)};
    p.drawPolygon(t);
    p.drawLine(at + QPointF(-s - 2, s * 1.4), at + QPointF(s + 2, s * 1.4));
}

// A hatched wall at `x` from `top` to `bottom`, hatched on the side `side` (-1 left, 1 right).
void Wall(QPainter& p, double x, double top, double bottom, int side) {
    p.setPen(QPen(kSupport, 1.6));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QPen(kSupport, 0.8));
    for (double y = top; y < bottom; y += 4) p.drawLine(QPointF(x, y + 4), QPointF(x + side * 4, y));
}

}  // namespace

QPixmap LtbLength(int option) {
    const QString name = QString("latbuckl%1").arg(option);
    return StoredOr(name.toLatin1().constData(), QSize(64, 52), [option](QPainter& p) {
        const double y = 18, x0 = 10, x1 = 54;
        p.setPen(QPen(kSteel, 3));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        // Left end: fixed for 1, 3 and 4; right end: free for 1, fixed for 4, hinged otherwise.
        if (option == 2) Pin(p, QPointF(x0, y + 2));
        else Wall(p, x0 - 1, y - 9, y + 9, -1);
        if (option == 4) Wall(p, x1 + 1, y - 9, y + 9, 1);
        else if (option != 1) Pin(p, QPointF(x1, y + 2));
        const char* k[] = {"", "2.0", "1.0", "0.7", "0.5"};
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(QRectF(0, 33, 64, 16), Qt::AlignCenter, QString("k = %1").arg(k[option]));
    });
}

QPixmap Spectacles() {
    return StoredOr("spectacles", QSize(24, 14), [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1.6));
        p.drawEllipse(QRectF(2, 4, 8, 8));
        p.drawEllipse(QRectF(14, 4, 8, 8));
        p.drawLine(QPointF(10, 7), QPointF(14, 7));
        p.drawLine(QPointF(2, 7), QPointF(0, 3));
        p.drawLine(QPointF(22, 7), QPointF(24, 3));
    });
}

QPixmap Web(bool stiffened) {
    return StoredOr(stiffened ? "cwebstiff1" : "cwebstiff0", QSize(90, 44), [stiffened](QPainter& p) {
        p.setPen(QPen(kSteel, 1));
        p.setBrush(QColor(225, 235, 245));
        p.drawRect(QRectF(6, 8, 78, 26));
        p.setPen(QPen(kSteel, 3));
        p.drawLine(QPointF(4, 7), QPointF(86, 7));
        p.drawLine(QPointF(4, 35), QPointF(86, 35));
        p.setPen(QPen(kSteel, 2));
        p.drawLine(QPointF(6, 8), QPointF(6, 34));
        p.drawLine(QPointF(84, 8), QPointF(84, 34));
        if (stiffened) {
            for (double x : {32.0, 58.0}) p.drawLine(QPointF(x, 8), QPointF(x, 34));
        }
    });
}

QPixmap LtbLengthHelp() {
    return StoredOr("picvipping", QSize(258, 295), [](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        // The buckled beam seen from above: the compression flange bows out sideways.
        p.setPen(QPen(kSupport, 1, Qt::DashLine));
        p.drawLine(QPointF(30, 60), QPointF(228, 60));
        QPainterPath bow;
        bow.moveTo(30, 60);
        bow.quadTo(129, 10, 228, 60);
        p.setPen(QPen(kSteel, 3));
        p.drawPath(bow);
        Pin(p, QPointF(30, 64));
        Pin(p, QPointF(228, 64));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 80, 258, 16), Qt::AlignCenter, "Lateral torsional buckling");
        // Hinges at both ends: k = 1.0; fixed at both ends: k = 0.5.
        p.setPen(QPen(kSteel, 3));
        p.drawLine(QPointF(40, 140), QPointF(218, 140));
        Pin(p, QPointF(40, 142));
        Pin(p, QPointF(218, 142));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 160, 258, 16), Qt::AlignCenter, "k = 1.0");
        p.setPen(QPen(kSteel, 3));
        p.drawLine(QPointF(40, 220), QPointF(218, 220));
        Wall(p, 39, 208, 232, -1);
        Wall(p, 219, 208, 232, 1);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 240, 258, 16), Qt::AlignCenter, "k = 0.5");
        p.drawText(QRectF(0, 266, 258, 16), Qt::AlignCenter, "Lcr = k L");
    });
}

QPixmap LateralRestraintHelp() {
    return StoredOr("piclateralrestraint", QSize(328, 247), [](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        // The beam in elevation with its compression flange on top.
        p.setPen(QPen(kSteel, 1));
        p.setBrush(QColor(225, 235, 245));
        p.drawRect(QRectF(30, 80, 268, 40));
        p.setPen(QPen(kSteel, 4));
        p.drawLine(QPointF(30, 80), QPointF(298, 80));
        p.drawLine(QPointF(30, 120), QPointF(298, 120));
        Pin(p, QPointF(30, 122));
        Pin(p, QPointF(298, 122));
        // Two restraints at the third points, drawn as braces against the top flange.
        p.setPen(QPen(kShape, 2));
        for (double x : {119.3, 208.7}) {
            p.drawLine(QPointF(x, 80), QPointF(x, 40));
            p.drawLine(QPointF(x - 8, 40), QPointF(x + 8, 40));
            p.drawLine(QPointF(x, 80), QPointF(x - 5, 72));
            p.drawLine(QPointF(x, 80), QPointF(x + 5, 72));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 14, 328, 16), Qt::AlignCenter, "Lateral restraints for the compression flange");
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(30 + i * 89.3, 150, 89.3, 16), Qt::AlignCenter, "L/3");
        p.drawText(QRectF(0, 190, 328, 16), Qt::AlignCenter, "Lateral restraint points = 2");
    });
}

QPixmap EndSupportHelp() {
    return StoredOr("infoendsupport", QSize(320, 170), [](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        for (int i = 0; i < 2; ++i) {
            const double x = 20 + i * 160;
            p.setPen(QPen(kSteel, 1));
            p.setBrush(QColor(225, 235, 245));
            p.drawRect(QRectF(x, 30, 120, 80));
            p.setPen(QPen(kSteel, 4));
            p.drawLine(QPointF(x, 30), QPointF(x + 120, 30));
            p.drawLine(QPointF(x, 110), QPointF(x + 120, 110));
            p.setPen(QPen(kSteel, 3));
            p.drawLine(QPointF(x + 10, 30), QPointF(x + 10, 110));
            if (i == 1) p.drawLine(QPointF(x + 24, 30), QPointF(x + 24, 110));
            Pin(p, QPointF(x + (i == 1 ? 17 : 10), 112));
            p.setPen(Qt::black);
            p.drawText(QRectF(x - 10, 132, 140, 16), Qt::AlignCenter,
                       i == 0 ? "Non-rigid end post" : "Rigid end post");
        }
    });
}

QPixmap ModeStrip(int supportCase) {
    const bool known = supportCase == 0 || supportCase == 1 || supportCase == 2 || supportCase == 4;
    const QString name = known ? QString("pic_modal%1").arg(supportCase) : QString("pic_modal");
    return StoredOr(name.toLatin1().constData(), QSize(375, 50), [supportCase, known](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        // Beam functions of the cases, sampled over 0..1 (only the shape matters).
        const double pi = 3.14159265358979;
        auto shape = [&](int mode, double x) -> double {
            switch (supportCase) {
            case 1: {  // pinned - fixed
                const double b[] = {3.9266, 7.0686, 10.2102};
                const double bl = b[mode - 1];
                return std::sin(bl * x) - std::sin(bl) / std::sinh(bl) * std::sinh(bl * x);
            }
            case 2: {  // fixed - fixed
                const double b[] = {4.7300, 7.8532, 10.9956};
                const double bl = b[mode - 1];
                const double s = (std::cosh(bl) - std::cos(bl)) / (std::sinh(bl) - std::sin(bl));
                return std::cosh(bl * x) - std::cos(bl * x) - s * (std::sinh(bl * x) - std::sin(bl * x));
            }
            case 4: {  // fixed - free
                const double b[] = {1.8751, 4.6941, 7.8548};
                const double bl = b[mode - 1];
                const double s = (std::cosh(bl) + std::cos(bl)) / (std::sinh(bl) + std::sin(bl));
                return std::cosh(bl * x) - std::cos(bl * x) - s * (std::sinh(bl * x) - std::sin(bl * x));
            }
            default: return std::sin(mode * pi * x);
            }
        };
        for (int mode = 1; mode <= 3; ++mode) {
            const double x0 = (mode - 1) * 125 + 12, x1 = mode * 125 - 12, y = 20;
            p.setPen(QPen(kSupport, 1));
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
            double peak = 0;
            for (int i = 0; i <= 100; ++i) peak = std::max(peak, std::fabs(shape(mode, i / 100.0)));
            QPainterPath path;
            for (int i = 0; i <= 100; ++i) {
                const double x = i / 100.0;
                const QPointF pt(x0 + x * (x1 - x0), y - 12 * shape(mode, x) / (peak > 0 ? peak : 1));
                if (i == 0) path.moveTo(pt);
                else path.lineTo(pt);
            }
            p.setPen(QPen(kShape, 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            if (known) {
                if (supportCase == 0 || supportCase == 1) Pin(p, QPointF(x0, y + 1), 4);
                else Wall(p, x0, y - 8, y + 8, -1);
                if (supportCase == 0) Pin(p, QPointF(x1, y + 1), 4);
                else if (supportCase != 4) Wall(p, x1, y - 8, y + 8, 1);
            }
            p.setPen(Qt::black);
            p.drawText(QRectF(x0, 36, x1 - x0, 12), Qt::AlignCenter, QString("Mode %1").arg(mode));
        }
    });
}

}  // namespace velkona::ui::pictures
