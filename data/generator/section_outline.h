#pragma once
// Section properties of rolled shapes from their outline: the outline is a polygon (arcs of
// root and toe radii in short chords), its properties follow from Green's theorem. Used by the
// table generator for the values no catalogue gives, and by the tests that check every table
// row against its dimensions. y is across the width, z along the depth; lengths in mm.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace velkona::outline {

struct Pt {
    double y, z;
};
using Polygon = std::vector<Pt>;  // counter-clockwise

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kArcChords = 48;  // per quarter circle: area error below 1e-4

struct Props {
    double A = 0;        // area
    double yc = 0, zc = 0;  // centroid
    double Iy = 0;       // about the centroidal axis parallel to y (integral of (z - zc)^2)
    double Iz = 0;       // about the centroidal axis parallel to z (integral of (y - yc)^2)
    double Iyz = 0;      // product about the centroid
    double perimeter = 0;
};

// Raw integrals of a polygon about the origin.
struct Integrals {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0, perimeter = 0;
    Integrals& operator+=(const Integrals& o) {
        A += o.A, Sy += o.Sy, Sz += o.Sz, Iyy += o.Iyy, Izz += o.Izz, Iyz += o.Iyz, perimeter += o.perimeter;
        return *this;
    }
    Integrals operator-() const { return {-A, -Sy, -Sz, -Iyy, -Izz, -Iyz, perimeter}; }
};

inline Integrals Integrate(const Polygon& p) {
    Integrals r;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        const double c = a.y * b.z - b.y * a.z;
        r.A += c / 2;
        r.Sy += (a.z + b.z) * c / 6;  // integral of z
        r.Sz += (a.y + b.y) * c / 6;  // integral of y
        r.Iyy += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
        r.Izz += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        r.Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
        r.perimeter += std::hypot(b.y - a.y, b.z - a.z);
    }
    return r;
}

inline Props ToProps(const Integrals& r) {
    Props p;
    p.A = r.A;
    p.yc = r.Sz / r.A;
    p.zc = r.Sy / r.A;
    p.Iy = r.Iyy - r.A * p.zc * p.zc;
    p.Iz = r.Izz - r.A * p.yc * p.yc;
    p.Iyz = r.Iyz - r.A * p.yc * p.zc;
    p.perimeter = r.perimeter;
    return p;
}

// Arc about centre c with radius r from angle a0 to a1 (radians), end points included.
inline void AddArc(Polygon& p, Pt c, double r, double a0, double a1) {
    if (r <= 0) {
        p.push_back(c);
        return;
    }
    const int n = std::max(2, static_cast<int>(std::ceil(std::abs(a1 - a0) / (kPi / 2) * kArcChords)));
    for (int k = 0; k <= n; ++k) {
        const double a = a0 + (a1 - a0) * k / n;
        p.push_back({c.y + r * std::cos(a), c.z + r * std::sin(a)});
    }
}

// The part of a polygon on one side of the line z = z0 (above when `above`).
inline Polygon ClipZ(const Polygon& p, double z0, bool above) {
    Polygon out;
    const size_t n = p.size();
    auto inside = [&](const Pt& q) { return above ? q.z >= z0 : q.z <= z0; };
    for (size_t i = 0; i < n; ++i) {
        const Pt a = p[i], b = p[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            const double t = (z0 - a.z) / (b.z - a.z);
            out.push_back({a.y + t * (b.y - a.y), z0});
        }
    }
    return out;
}

inline Polygon SwapAxes(const Polygon& p) {
    Polygon q;
    q.reserve(p.size());
    for (auto it = p.rbegin(); it != p.rend(); ++it) q.push_back({it->z, it->y});  // keeps CCW
    return q;
}

// Plastic modulus about the axis parallel to y (bending about y): the equal-area axis splits
// the section; Wpl is the sum of the first moments of both parts about it.
inline double PlasticModulusY(const std::vector<std::pair<Polygon, double>>& parts) {
    // parts: polygons with sign +1 (material) or -1 (hole)
    auto areaAbove = [&](double z0) {
        double a = 0;
        for (const auto& [poly, s] : parts) a += s * Integrate(ClipZ(poly, z0, true)).A;
        return a;
    };
    double zmin = 1e300, zmax = -1e300, total = 0;
    for (const auto& [poly, s] : parts) {
        for (const Pt& q : poly) zmin = std::min(zmin, q.z), zmax = std::max(zmax, q.z);
        total += s * Integrate(poly).A;
    }
    double lo = zmin, hi = zmax;
    for (int k = 0; k < 100; ++k) {
        const double mid = (lo + hi) / 2;
        (areaAbove(mid) > total / 2 ? lo : hi) = mid;
    }
    const double zp = (lo + hi) / 2;
    double w = 0;
    for (const auto& [poly, s] : parts) {
        const Integrals up = Integrate(ClipZ(poly, zp, true));
        const Integrals down = Integrate(ClipZ(poly, zp, false));
        w += s * ((up.Sy - zp * up.A) - (down.Sy - zp * down.A));
    }
    return w;
}

// ---- shapes --------------------------------------------------------------------------

// Mirror images of the quarter outline from (y0, 0) to (0, h/2) into the whole doubly
// symmetric outline.
inline Polygon MirrorQuarter(const Polygon& q) {
    Polygon p;
    for (const Pt& a : q) p.push_back(a);
    for (auto it = q.rbegin(); it != q.rend(); ++it) p.push_back({-it->y, it->z});
    for (const Pt& a : q) p.push_back({-a.y, -a.z});
    for (auto it = q.rbegin(); it != q.rend(); ++it) p.push_back({it->y, -it->z});
    return p;
}

// Flange underside z(y) of a flange of thickness tf measured at y = ym, sloping by `slope`
// (radians; thinner towards the tip).
struct Underside {
    double top, tf, ym, slope;
    double z(double y) const { return top - tf + (y - ym) * std::tan(slope); }
};

// From the web face y = yw upwards: root fillet r1, underside out to the tip y = yt, toe
// radius r2, tip up to the top z = top. Appends the points in that order.
inline void AddFlange(Polygon& p, double yw, double yt, const Underside& u, double r1, double r2) {
    const double s = u.slope;
    // Root fillet tangent to the web face and to the underside.
    const double yc = yw + r1;
    const double zc = u.z(yc) - r1 / std::cos(s);
    AddArc(p, {yc, zc}, r1, kPi, kPi / 2 + s);
    // Toe radius tangent to the underside and to the tip.
    const double yt2 = yt - r2;
    const double zt = u.z(yt2) + r2 / std::cos(s);
    AddArc(p, {yt2, zt}, r2, -kPi / 2 + s, 0.0);
    p.push_back({yt, u.top});
}

// I section: depth h, width b, web tw, flange tf, root radius r1, toe radius r2, flange slope
// in degrees, with a sloping flange's tf measured at y = tfAt from the web's centre line (by
// default the middle of the outstand). Centred on the origin.
inline Polygon ISection(double h, double b, double tw, double tf, double r1, double r2 = 0,
                        double slopeDeg = 0, double tfAt = -1) {
    const double s = slopeDeg * kPi / 180;
    Underside u{h / 2, tf, tfAt >= 0 ? tfAt : tw / 2 + (b - tw) / 4, s};
    Polygon q;
    q.push_back({tw / 2, 0});
    AddFlange(q, tw / 2, b / 2, u, r1, r2);
    q.push_back({0, h / 2});
    return MirrorQuarter(q);
}

// Channel: back of the web on y = 0, flanges towards +y, centred on z = 0; tf measured at
// b/2 from the back of the web for a sloping flange.
inline Polygon Channel(double h, double b, double tw, double tf, double r1, double r2 = 0,
                       double slopeDeg = 0) {
    const double s = slopeDeg * kPi / 180;
    Underside u{h / 2, tf, b / 2, s};
    Polygon half;
    half.push_back({tw, 0});
    AddFlange(half, tw, b, u, r1, r2);
    half.push_back({0, h / 2});
    half.push_back({0, 0});
    Polygon p = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) p.push_back({it->y, -it->z});
    return p;
}

// Angle with its heel at the origin: leg h along z (thickness tw), leg b along y (thickness
// tf), root radius r1, toe radius r2.
inline Polygon Angle(double h, double b, double tw, double tf, double r1, double r2) {
    Polygon p;
    p.push_back({0, 0});
    p.push_back({b, 0});
    AddArc(p, {b - r2, tf - r2}, r2, 0, kPi / 2);
    AddArc(p, {tw + r1, tf + r1}, r1, 1.5 * kPi, kPi);
    AddArc(p, {tw - r2, h - r2}, r2, 0, kPi / 2);
    p.push_back({0, h});
    return p;
}

// Rectangle h (along z) x b (along y) with corner radius r, centred on the origin.
inline Polygon RoundedRect(double h, double b, double r) {
    Polygon p;
    const double y = b / 2 - r, z = h / 2 - r;
    AddArc(p, {y, -z}, r, -kPi / 2, 0);
    AddArc(p, {y, z}, r, 0, kPi / 2);
    AddArc(p, {-y, z}, r, kPi / 2, kPi);
    AddArc(p, {-y, -z}, r, kPi, 1.5 * kPi);
    return p;
}

// Hollow section outer h x b, wall t, outer and inner corner radii.
struct Hollow {
    Polygon outer, inner;
    Props props() const {
        Integrals r = Integrate(outer);
        r += -Integrate(inner);
        return ToProps(r);
    }
    double WplY() const { return PlasticModulusY({{outer, 1.0}, {inner, -1.0}}); }
    double WplZ() const { return PlasticModulusY({{SwapAxes(outer), 1.0}, {SwapAxes(inner), -1.0}}); }
};

inline Hollow HollowSection(double h, double b, double t, double ro, double ri) {
    return {RoundedRect(h, b, ro), RoundedRect(h - 2 * t, b - 2 * t, ri)};
}

// Corner radii of the standards for hollow sections: hot-finished ro = 1.5 t, ri = t;
// cold-formed ro = 2 t (t <= 6), 2.5 t (t <= 10), 3 t (t > 10), ri = ro - t.
inline void HotCorners(double t, double& ro, double& ri) { ro = 1.5 * t, ri = t; }
inline void ColdCorners(double t, double& ro, double& ri) {
    ro = t <= 6 ? 2 * t : (t <= 10 ? 2.5 * t : 3 * t);
    ri = ro - t;
}

// Torsion constant of a hollow section (thin-walled closed section formula of the hollow
// section standards): It = t^3 hm / 3 + 2 K Ah.
inline double HollowIt(double h, double b, double t, double ro, double ri) {
    const double rc = (ro + ri) / 2;
    const double hm = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
    const double ah = (b - t) * (h - t) - rc * rc * (4 - kPi);
    const double k = 2 * ah * t / hm;
    return t * t * t * hm / 3 + 2 * k * ah;
}

}  // namespace velkona::outline
