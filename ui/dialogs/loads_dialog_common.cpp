/*
 * Implements the input-mode switch, a field wrapper that switches the mode only when a store
 * really changes the model, a bounded focus walk, and the painting of the member sketches.
 * UseInputMode writes LoadInputMode as 1 for loads and 0 otherwise, and copies it into the
 * display's InputModeChangedTo. SwitchingTo wraps a field's setter so that it reads the value
 * before and after the store and calls UseInputMode only on a difference. Every sketch draws the
 * member as a thick line at 62% of the height between 18-pixel margins, then the loads of its kind
 * in blue.
 */
#include "ui/dialogs/loads_dialog_common.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "model/display/display.h"

namespace velkona::ui {

void UseInputMode(Model& m, InputMode mode) {
    const bool loads = mode == InputMode::Loads;
    // Already in the wanted mode: nothing is written, so the display note keeps the last real
    // switch. Example: LoadInputMode 1 and mode Loads gives (1 == 1) == true and returns.
    if ((m.loads.LoadInputMode == 1) == loads) return;
    m.loads.LoadInputMode = loads ? 1 : 0;
    m.display->velkona.InputModeChangedTo = m.loads.LoadInputMode;
}

NumberField SwitchingTo(InputMode mode, NumberField f) {
    // The old setter is moved into the new one. Comparing get before and after the store, rather
    // than the typed value, means a value that rounds to the one already held switches nothing.
    f.set = [mode, get = f.get, set = std::move(f.set)](Model& m, double v) {
        const double before = get(m);
        set(m, v);
        if (get(m) != before) UseInputMode(m, mode);
    };
    return f;
}

// isVisibleTo the window counts a box hidden by any of its parents within the window as not
// visible.
bool CanTakeFocus(const QWidget* w) { return w && w->isVisibleTo(w->window()) && w->isEnabled(); }

QWidget* NextFocusable(QWidget* from, const std::function<QWidget*(QWidget*)>& step) {
    QWidget* w = from;
    // The 64-step bound ends a step cycle that never comes back to `from`, returning nullptr as
    // for a finished walk.
    for (int guard = 0; guard < 64; ++guard) {
        w = step(w);
        if (!w || w == from) return nullptr;
        if (CanTakeFocus(w)) return w;
    }
    return nullptr;
}

MemberSketch::MemberSketch(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

QSize MemberSketch::sizeHint() const {
    switch (kind_) {
    case Kind::Beam:
    case Kind::EndForces: return {360, 70};
    default: return {150, 60};
    }
}

namespace {

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow keeps its line but gets no head, which also avoids dividing by zero.
    if (len <= 0) return;
    // u is the unit direction and n its normal; the head's base lies 6 px back from the tip and
    // reaches 3 px to either side.
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head({to, to - 6 * u + 3 * n, to - 6 * u - 3 * n});
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

void Support(QPainter& p, QPointF at) {
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({at, at + QPointF(-6, 10), at + QPointF(6, 10)}));
}

// A moment arrow around `c` (a three-quarter circle with its head).
void Moment(QPainter& p, QPointF c, double r) {
    QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree: the arc starts at 30° and runs 270°
    // counterclockwise, and the head is drawn at that 30° start point.
    p.drawArc(box, 30 * 16, 270 * 16);
    const QPointF end(c.x() + r * std::cos(M_PI / 6), c.y() - r * std::sin(M_PI / 6));
    Arrow(p, end + QPointF(-3, -4), end);
}

}  // namespace

void MemberSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = width(), h = height();
    const double x0 = 18, x1 = w - 18, y = h * 0.62;
    QPen beam(Qt::black, 3);
    QPen load(QColor(0, 0, 200), 1.2);
    p.setPen(beam);
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(QPen(Qt::black, 1));
    switch (kind_) {
    case Kind::Beam:
    case Kind::Uniform: {
        Support(p, {x0, y + 2});
        Support(p, {x1, y + 2});
        p.setPen(load);
        const double top = y - h * 0.45;
        p.drawLine(QPointF(x0, top), QPointF(x1, top));
        // Eight equal steps give nine arrows; the 0.5 tolerance keeps the last arrow at x1 despite
        // rounding in the sum.
        for (double x = x0; x <= x1 + 0.5; x += (x1 - x0) / 8) Arrow(p, {x, top}, {x, y - 3});
        break;
    }
    case Kind::EndForces:
        p.setPen(load);
        Moment(p, {x0, y}, 12);
        Moment(p, {x1, y}, 12);
        Arrow(p, {x0, y - h * 0.5}, {x0, y - 14});
        Arrow(p, {x1, y - h * 0.5}, {x1, y - 14});
        // A horizontal arrow near the left end, pointing toward it.
        Arrow(p, {x0 + 40, y - 8}, {x0 + 16, y - 8});
        break;
    case Kind::Axial:
        Support(p, {x0, y + 2});
        Support(p, {x1, y + 2});
        p.setPen(load);
        Arrow(p, {w - 2, y}, {x1 + 2, y});
        break;
    case Kind::Point: {
        Support(p, {x0, y + 2});
        Support(p, {x1, y + 2});
        p.setPen(load);
        // The point force sits at 35% of the span and the point moment at 70%; the dashed line
        // below measures x.
        const double xp = x0 + (x1 - x0) * 0.35;
        Arrow(p, {xp, y - h * 0.5}, {xp, y - 3});
        Moment(p, {x0 + (x1 - x0) * 0.7, y}, 10);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QPointF(x0, y + 14), QPointF(xp, y + 14));
        p.drawText(QPointF((x0 + xp) / 2 - 3, y + 24), "x");
        break;
    }
    case Kind::Trapezoidal: {
        Support(p, {x0, y + 2});
        Support(p, {x1, y + 2});
        p.setPen(load);
        // The load runs from 25% to 80% of the span, rising from 25% to 45% of the height above
        // the member.
        const double a = x0 + (x1 - x0) * 0.25, b = x0 + (x1 - x0) * 0.8;
        const double qa = y - h * 0.25, qb = y - h * 0.45;
        p.drawLine(QPointF(a, qa), QPointF(b, qb));
        // Five arrows, i from 0 to 4, each ending at the interpolated top of the load.
        for (int i = 0; i <= 4; ++i) {
            const double x = a + (b - a) * i / 4, top = qa + (qb - qa) * i / 4;
            Arrow(p, {x, top}, {x, y - 3});
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawText(QPointF(a - 18, qa + 4), "q1");
        p.drawText(QPointF(b + 4, qb + 4), "q2");
        break;
    }
    }
}

}  // namespace velkona::ui
