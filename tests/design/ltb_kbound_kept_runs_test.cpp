// The length-factor bound keeps the runs it worked out last and, asked again for the same
// member, asks the factors that run's questions again before it takes what that run took.
// Whatever it keeps, it must take what a bound that keeps nothing takes and ask the factors the
// same questions in the same order (their energy solutions are kept by the order asked). Each
// case here works the bound out on a thread of its own, where nothing is kept yet, and again
// after other bounds of the same member whose factors answer otherwise, or the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "design/ltb/cvipping_kbound.h"
#include "model/model.h"

using namespace velkona;

namespace {

// Factors of a member of length 10 m whose Mcr is the closed form at the shear centre times the
// ratio of two energy solutions, each a smooth function of k, with a valley of depth `dip`
// around `dipAt` in the closed form; every question asked is written down.
class MadeUpFactors final : public CVipping::OtherFactors {
public:
    MadeUpFactors(double dip, double dipAt, double ownBound) : dip_(dip), dipAt_(dipAt), ownBound_(ownBound) {}

    CVipping::FactorMcr Parts(float k) override {
        asked.push_back("parts " + std::to_string(k));
        CVipping::FactorMcr p;
        p.closedForm = ClosedAtCentre(k);
        p.withLevel = 1.0 + 0.1 / k;
        p.atCentre = 1.0 + 0.25 / k;
        p.mcr = p.closedForm * p.withLevel / p.atCentre;
        p.c1 = 1.13;
        p.c3 = 0.5f;
        p.length = static_cast<float>(k * 10.0);
        p.basis = McrRoute::LevelRatio;
        p.cap = k < 1 ? 9e8 : 0;
        return p;
    }

    CVipping::ClosedForms Closed(float k) override {
        asked.push_back("closed " + std::to_string(k));
        return {ClosedAtCentre(k) * 0.9, ClosedAtCentre(k)};
    }

    double OwnEnergyBound(double ceiling) override {
        asked.push_back("own bound " + std::to_string(ceiling));
        return ownBound_ < ceiling ? ownBound_ : 0;
    }

    std::vector<std::string> asked;

private:
    double ClosedAtCentre(float k) const {
        const double x = (k - dipAt_) / 0.04;
        return 4e8 / (k * k) * (1 - dip_ * std::exp(-x * x));
    }

    double dip_, dipAt_, ownBound_;
};

struct Answers {
    double dip, dipAt, ownBound;
};

// What a bound took, and what it asked.
struct Worked {
    double mcr, low, high;
    float factor;
    McrRoute route;
    std::vector<std::string> asked;
};

Worked WorkOut(const Model& start, const Answers& a) {
    Model m = start;
    MadeUpFactors factors(a.dip, a.dipAt, a.ownBound);
    CVipping::BoundByLengthFactor(m, factors);
    return {m.design.SegmentMcr[0], m.design.McrBoundLow, m.design.McrBoundHigh, m.design.McrBoundFactor,
            m.design.McrEnergyMember, factors.asked};
}

// The bounds worked out in turn on a thread where no run is kept.
std::vector<Worked> OnAFreshThread(const Model& start, const std::vector<Answers>& answers) {
    std::vector<Worked> worked;
    std::thread([&] {
        for (const Answers& a : answers) worked.push_back(WorkOut(start, a));
    }).join();
    return worked;
}

void ExpectSame(const Worked& kept, const Worked& fresh, const std::string& where) {
    EXPECT_EQ(std::tie(kept.mcr, kept.low, kept.high, kept.factor, kept.route),
              std::tie(fresh.mcr, fresh.low, fresh.high, fresh.factor, fresh.route))
        << where;
    EXPECT_EQ(kept.asked, fresh.asked) << where;
}

TEST(LengthFactorBoundKeptRuns, TakeAndAskWhatABoundThatKeepsNothingDoes) {
    struct Member {
        const char* what;
        float k;
        int16_t support;
        double own;
    };
    // The offered 2 beyond forks (the showing of the factors from forks up), a factor of two
    // decimals and one typed with more beyond forks, factors below forks (the closed forms), and a
    // cantilever's factor below its forks.
    const Member members[] = {
        {"offered 2", 2.0f, 0, 9.0e7},
        {"two decimals beyond forks", 1.63f, 0, 1.42e8},
        {"typed beyond forks", 1.4537f, 0, 2.0e8},
        {"two decimals below forks", 0.63f, 0, 9.5e8},
        {"typed below forks", 0.8123f, 0, 6.0e8},
        {"cantilever", 1.37f, 4, 2.2e8},
    };
    // Answers alike but for the valley's depth, its place (some of them only at the last factor
    // asked), or the member's own energy bound, and the first answers again.
    const std::vector<Answers> answers = {
        {0.0, 1.5, 1e12}, {0.3, 1.5, 1e12}, {0.3, 1.99, 1e12}, {0.3, 1.2, 1e12},
        {0.3, 1.2, 1e8},  {0.3, 0.6, 1e12}, {0.0, 1.5, 1e12},
    };
    for (const Member& member : members) {
        Model start;
        start.member.MemberLength = 10;
        start.member.SupportCase = member.support;
        start.member.LtbLengthFactor = member.k;
        start.design.SegmentMcr[0] = member.own;
        start.design.McrEnergyMember = McrRoute::LevelRatio;
        const std::vector<Worked> inTurn = OnAFreshThread(start, answers);
        ASSERT_EQ(inTurn.size(), answers.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const std::vector<Worked> fresh = OnAFreshThread(start, {answers[i]});
            ASSERT_FALSE(fresh[0].asked.empty()) << member.what;
            ExpectSame(inTurn[i], fresh[0], std::string(member.what) + ", answers " + std::to_string(i));
        }
        // Some of the answers change what the bound takes: the runs kept must be told apart.
        bool told = false;
        for (const Worked& w : inTurn) told = told || w.mcr != inTurn[0].mcr;
        EXPECT_TRUE(told) << member.what;
    }
}

}  // namespace
