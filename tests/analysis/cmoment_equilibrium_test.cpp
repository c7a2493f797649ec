// Equilibrium of the superposed solutions, for random loads and positions on every support
// case: the end reactions balance the loads, the shear jumps by the load at a point force,
// dM/dx matches V between loads, and the deflection's curvature matches -M/EI.
// The random sequence is seeded, so every run checks the same members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/beam_textbook.h"

using namespace velkona;

namespace {

struct Member {
    std::unique_ptr<Model> m;
    double L, qSum, pSum, pMoment;  // total line load, total force, sum of P*(L - a)
    std::vector<double> a;          // force positions
    std::array<double, 51> M{}, V{}, D{};
};

Member RandomMember(std::mt19937& rng, int16_t support) {
    std::uniform_real_distribution<double> len(1.0, 12.0), load(-40.0, 40.0), pos(0.02, 0.98);
    Member b;
    b.L = static_cast<float>(len(rng));
    const int16_t S = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 100)(rng));
    b.m = beamtest::MakeBeam(static_cast<float>(b.L), 210000, support, S);
    Model& m = *b.m;
    for (int i = 1; i <= 8; ++i) {
        m.loads.PointLoad[i] = static_cast<float>(load(rng));
        m.loads.PointLoadX[i] = static_cast<float>(pos(rng) * b.L);
    }
    for (int i = 1; i <= 4; ++i) m.loads.UniformLoad[i] = static_cast<float>(load(rng) / 4);
    CMoment::SetCheckStations(m);
    CMoment::SplitPointLoads(m);
    b.qSum = b.pSum = b.pMoment = 0;
    for (int16_t i = 1; i <= 4; ++i) {
        CMoment::SolveUniformLoad(m, i, m.loads.UniformLoad[i]);
        b.qSum += m.loads.UniformLoad[i];
    }
    for (int16_t i = 1; i <= 8; ++i) {
        CMoment::SolvePointForce(m, i);
        const double P = m.loads.PointLoad[i], a = m.loads.PointLoadX[i];
        b.pSum += P;
        b.pMoment += P * (b.L - a);
        b.a.push_back(a);
    }
    const auto& an = m.analysis;
    for (int j = 0; j <= 50; ++j) {
        for (int i = 1; i <= 4; ++i) b.M[j] += an.WorkM[i][j], b.V[j] += an.WorkV[i][j], b.D[j] += an.WorkDefl[i][j];
        for (int i = 1; i <= 8; ++i)
            b.M[j] += an.ForceWorkM[i][j], b.V[j] += an.ForceWorkV[i][j], b.D[j] += an.ForceWorkDefl[i][j];
    }
    return b;
}

bool LoadIn(const Member& b, double x0, double x1) {
    return std::any_of(b.a.begin(), b.a.end(), [&](double a) { return a >= x0 && a <= x1; });
}

}  // namespace

TEST(Equilibrium, RandomLoadsOnEverySupportCase) {
    std::mt19937 rng(20261212);
    for (int16_t support = 0; support <= 5; ++support) {
        for (int trial = 0; trial < 25; ++trial) {
            SCOPED_TRACE(testing::Message() << "support case " << support << " trial " << trial);
            Member b = RandomMember(rng, support);
            const auto& an = b.m->analysis;
            const double L = b.L, W = b.qSum * L + b.pSum;  // total load
            const double vScale = std::abs(b.qSum) * L + 8 * 40.0;
            const double mScale = vScale * L;
            // Shear convention: V = dM/dx except for the cantilever, where V = -dM/dx.
            const double dir = support == 4 ? -1.0 : 1.0;

            // End reactions balance the loads, in force and in moment about end 1.
            if (support == 4) {
                EXPECT_NEAR(b.V[0], -W, 1e-5 * vScale);
                EXPECT_NEAR(b.V[50], 0.0, 1e-5 * vScale);
                EXPECT_NEAR(b.M[0], -(b.qSum * L * L / 2 + (b.pSum * L - b.pMoment)), 1e-5 * mScale);
                EXPECT_NEAR(b.M[50], 0.0, 1e-5 * mScale);
            } else {
                EXPECT_NEAR(b.V[0] - b.V[50], W, 1e-5 * vScale);
                EXPECT_NEAR(b.M[50] - b.M[0], b.V[0] * L - b.qSum * L * L / 2 - b.pMoment, 1e-5 * mScale);
                EXPECT_EQ(b.D[0], 0.0);
                EXPECT_EQ(b.D[50], 0.0);
            }

            // The shear of each force's own row jumps by the force across its station pair.
            for (int i = 1; i <= 8; ++i) {
                const int k = 9 + 2 * i;  // stations 11, 12 belong to row 1, and so on
                const double P = an.PointForce[i];
                EXPECT_NEAR(an.ForceWorkVSt[i][k + 1] - an.ForceWorkVSt[i][k], -dir * P, 1e-5 * std::abs(P) + 1e-6);
            }

            // Between loads dM/dx equals V (its mean over the interval, V being linear there).
            const double h = L / 50;
            for (int j = 0; j < 50; ++j) {
                if (LoadIn(b, j * h - 1e-6, (j + 1) * h + 1e-6)) continue;
                const double slope = (b.M[j + 1] - b.M[j]) / h;
                EXPECT_NEAR(dir * slope, (b.V[j] + b.V[j + 1]) / 2, 2e-5 * (mScale / h + vScale)) << "j=" << j;
            }

            // Deflection consistent with the moments: w'' = -M/EI, with the central difference
            // of a quartic exceeding w'' by h^2 q/12EI. Work values are w[mm]*I[mm4]*1e12; with h
            // in m and M in kNm this makes d2 = (-M + h^2 q/12) * 1e24 / E.
            const double E = 210000;
            for (int j = 1; j < 50; ++j) {
                if (LoadIn(b, (j - 1) * h - 1e-6, (j + 1) * h + 1e-6)) continue;
                const double d2 = (b.D[j + 1] - 2 * b.D[j] + b.D[j - 1]) / (h * h);
                const double expected = (-b.M[j] + h * h * b.qSum / 12) * 1e24 / E;
                EXPECT_NEAR(d2, expected, 3e-3 * mScale * 1e24 / E) << "j=" << j;
            }
        }
    }
}
