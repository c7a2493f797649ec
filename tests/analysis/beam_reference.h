#pragma once
// An independent reference for the beam solutions: the force method on a fine grid.
//
// The member is released to a beam loaded from end 1 with the unknown end reaction R_A and
// end moment M_A; M(x) = M_A + R_A*x + (moment of the loads left of x), and the deflection
// solves EI*w'' = -M (sagging positive, w positive in the load direction). The unknowns
// follow from the end conditions of the support case; the integrals are cumulative
// trapezoids over 60000 intervals, so the reference is exact to about 1e-6 of the peak
// values (1e-5 next to a point moment). Loads: kN, kNm, kN/m; lengths m.
#include <cmath>
#include <functional>
#include <vector>

namespace beamref {

struct PointForce {
    double P, a;
};
struct PointMoment {
    double M0, a;  // raises the sagging moment by M0 from left to right of a
};
struct Loads {
    std::vector<PointForce> forces;
    std::vector<PointMoment> moments;
    std::function<double(double)> q;  // line load at x, kN/m (may be empty)
};

struct Value {
    double V;  // kN; the cantilever's shear is reported as -dM/dx, as the program does
    double M;  // kNm
    double F;  // EI*w in kN*m^3: w [mm] = F * 1e12 / (E [N/mm^2] * I [mm^4])
};

class Solution {
public:
    // Rigid cases 0 (pinned-pinned), 1 (pinned at 0, fixed at L), 2 (fixed-fixed),
    // 4 (cantilever fixed at 0).
    Solution(int supportCase, double L, Loads loads, int intervals = 60000)
        : c_(supportCase), L_(L), loads_(std::move(loads)), n_(intervals), h_(L / intervals) {
        W_.assign(n_ + 1, 0);
        Q_.assign(n_ + 1, 0);
        Fl_.assign(n_ + 1, 0);
        Gl_.assign(n_ + 1, 0);
        for (int k = 1; k <= n_; ++k) {
            const double x0 = (k - 1) * h_, x1 = k * h_;
            const double q0 = loads_.q ? loads_.q(x0) : 0, q1 = loads_.q ? loads_.q(x1) : 0;
            W_[k] = W_[k - 1] + h_ * (q0 + q1) / 2;
            Q_[k] = Q_[k - 1] + h_ * (W_[k - 1] + W_[k]) / 2;
        }
        for (int k = 1; k <= n_; ++k) {
            // Midpoint of each interval for the point loads' kinks and jumps.
            const double xm = (k - 0.5) * h_;
            const double m0 = LoadMoment((k - 1) * h_, k - 1), m1 = LoadMoment(k * h_, k);
            const double mMid = LoadMomentAt(xm);
            Fl_[k] = Fl_[k - 1] + h_ * (m0 + 4 * mMid + m1) / 6;
            Gl_[k] = Gl_[k - 1] + h_ * Fl_[k - 1] + h_ * h_ * (m0 + 2 * mMid) / 6;
        }
        const double L2 = L_ * L_, L3 = L2 * L_;
        const double ML = LoadMoment(L_, n_), FL = Fl_[n_], GL = Gl_[n_];
        switch (c_) {
        case 0:
            RA_ = -ML / L_;
            theta0_ = (RA_ * L3 / 6 + GL) / L_;
            break;
        case 1:
            RA_ = (GL - FL * L_) / (L3 / 3);
            theta0_ = RA_ * L2 / 2 + FL;
            break;
        case 2: {
            // MA*L^2/2 + RA*L^3/6 = -GL ; MA*L + RA*L^2/2 = -FL
            const double det = L2 / 2 * L2 / 2 - L3 / 6 * L_;
            MA_ = (-GL * L2 / 2 + FL * L3 / 6) / det;
            RA_ = (-FL * L2 / 2 + GL * L_) / det;
            break;
        }
        default:
            RA_ = TotalLoad();
            MA_ = -(RA_ * L_ + ML);
            break;
        }
    }

    // Values at x; `right` takes the side right of a point load placed exactly at x.
    Value At(double x, bool right = true) const {
        const int k = Index(x);
        double shear = RA_ - W_[k];
        for (const auto& f : loads_.forces)
            if (f.a < x || (right && f.a == x)) shear -= f.P;
        double moment = MA_ + RA_ * x - Q_[k];
        for (const auto& f : loads_.forces)
            if (f.a < x || (right && f.a == x)) moment -= f.P * (x - f.a);
        for (const auto& mm : loads_.moments)
            if (mm.a < x || (right && mm.a == x)) moment += mm.M0;
        const double F = -(MA_ * x * x / 2 + RA_ * x * x * x / 6 + Gl_[k]) + theta0_ * x;
        return {c_ == 4 ? -shear : shear, moment, F};
    }

private:
    int Index(double x) const {
        const long k = std::lround(x / h_);
        return static_cast<int>(k < 0 ? 0 : (k > n_ ? n_ : k));
    }
    // Moment of the loads left of x (without the unknowns), at grid point k.
    double LoadMoment(double x, int k) const { return LoadMomentGrid(x, Q_[k]); }
    double LoadMomentAt(double x) const {
        // Q at a midpoint: the mean of its grid neighbours plus the line load's curvature.
        const int k = static_cast<int>(x / h_);
        const double q = loads_.q ? loads_.q(x) : 0;
        const double Qm = (Q_[k] + Q_[k + 1]) / 2 - q * h_ * h_ / 8;
        return LoadMomentGrid(x, Qm);
    }
    double LoadMomentGrid(double x, double Q) const {
        double m = -Q;
        for (const auto& f : loads_.forces)
            if (f.a < x) m -= f.P * (x - f.a);
        for (const auto& mm : loads_.moments)
            if (mm.a < x) m += mm.M0;
        return m;
    }
    double TotalLoad() const {
        double t = W_[n_];
        for (const auto& f : loads_.forces) t += f.P;
        return t;
    }

    int c_;
    double L_;
    Loads loads_;
    int n_;
    double h_;
    std::vector<double> W_, Q_, Fl_, Gl_;
    double RA_ = 0, MA_ = 0, theta0_ = 0;
};

// The program's spring cases: case 3 blends pinned-pinned with fixed-fixed, case 5
// pinned-pinned with pinned/fixed, by the restraint S in percent.
class Member {
public:
    Member(int support, int S, double L, const Loads& loads)
        : spring_(support == 3 || support == 5), s_(S / 100.0),
          main_(spring_ ? 0 : support, L, loads), partner_(support == 3 ? 2 : 1, L, spring_ ? loads : Loads{}) {}

    Value At(double x, bool right = true) const {
        const Value p = main_.At(x, right);
        if (!spring_) return p;
        const Value r = partner_.At(x, right);
        return {(1 - s_) * p.V + s_ * r.V, (1 - s_) * p.M + s_ * r.M, (1 - s_) * p.F + s_ * r.F};
    }

private:
    bool spring_;
    double s_;
    Solution main_, partner_;
};

}  // namespace beamref
