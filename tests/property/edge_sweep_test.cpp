// Projects at the edges: a seeded sweep over every registered section type with dimensions
// from 0 and tiny to far beyond the dimension limits, and loads up to 1E+12. Each project goes
// through a project file and one calculation, which must end (with a bounded number of
// plastic-axis steps), leave no inf or NaN, show no negative utilisation, no verdict that
// contradicts its own numbers, a governing member utilisation that counts every member line,
// no result for a built-up section whose parts stand apart, and, when it fails, a cause that
// names the input or the step (no generic run-time text, no divisor called zero that is not).
// A second sweep draws the values that only a project file can hold (beyond the limits of
// their boxes, lists and options, loads up to 1E+37, loads beyond the member end) with the
// same checks; a share of its projects must be refused by the limits check by name, and a
// larger share calculate to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "common/program_folder.h"
#include "common/result_lines.h"
#include "design/built_up_section.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/model.h"
#include "model/profile_type.h"
#include "model/vberror.h"
#include "model/projectfile.h"
#include "model/material.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Random;

constexpr std::uint32_t kSeed = 20261213;
constexpr int kPerFamily = 200;
// Four plastic axes at most per calculation (two sides and the member check's sums), each
// over at most a dozen edges and 64 halvings.
constexpr long kMostPlasticAxisSteps = 4 * (12 + 64);

// Texts that say a run-time fault happened without saying where or what to change.
const char* const kGeneric[] = {"Overflow", "Invalid procedure call", "Division by zero", "out of range",
                                "Section resistance is zero", "Subscript", "Run-time error", "Type mismatch"};

// The starting dimensions times one factor from 0 through tiny to far beyond the limits
// (the defaults are about 100 to 600 mm: 20 is near the 10 m limit, 40 beyond it).
void EdgeSection(Model& m, int16_t code, Random& r) {
    testing::RandomRow(m, code, r);
    const double scale = r.Pick({0.0, 1e-9, 1e-3, 0.05, 1.0, 1.0, 5.0, 16.0, 20.0, 40.0, 1e3, 1e4, 1e7});
    auto scatter = [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_floating_point_v<V>) v = static_cast<V>(v * scale * r.Real(0.8, 1.2));
    };
    testing::WalkFields(m.dims, scatter);
}

// Loads of one random magnitude, up to 1E+12 kN or kNm.
void EdgeLoads(Model& m, Random& r) {
    const double scale = r.Pick({1.0, 1e3, 1e6, 1e8, 1e9, 1e12});
    auto load = [&](double s) { return r.Chance(0.4) ? 0.0f : static_cast<float>(r.Real(-0.3, 1) * s * scale); };
    Loads& l = m.loads;
    l.LoadInputMode = static_cast<int16_t>(r.Int(0, 1));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    l.EndForceN = load(1);
    for (int e = 1; e <= 2; ++e) {
        l.EndMy[e] = load(1);
        l.EndMz[e] = load(0.3);
        l.EndVy[e] = load(0.3);
        l.EndVz[e] = load(1);
    }
    const float L = m.member.MemberLength;
    for (int i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = load(1);
        l.AxialLoadChecked[i] = r.Chance(0.5);
    }
    for (int i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = load(0.1);
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.UniformLoadChecked[i] = r.Chance(0.6);
    }
    for (int i = 1; i <= 3; ++i) {
        l.PointLoad[i] = load(0.5);
        l.PointLoadX[i] = static_cast<float>(r.Real(0, L));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadChecked[i] = r.Chance(0.5);
    }
}

void EdgeMember(Model& m, Random& r) {
    MemberSettings& s = m.member;
    s.MemberLength = static_cast<float>(r.Pick({0.0, 1e-4, 0.5, 3.0, 8.0, 100.0, 1e4}));
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.BucklingFactorY = s.BucklingFactorZ = 1;
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    m.comb.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    m.comb.ElasticCheck = r.Chance(0.3);
    m.comb.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
}

// Values that only a project file can hold, beyond what the boxes, lists and options accept,
// and values at the far ends of what they do accept (a box without an upper limit takes a
// buckling length factor of 1E+06): each drawn now and then, so that most projects still
// reach the later steps with the others.
void FileOnlyValues(Model& m, Random& r) {
    MemberSettings& s = m.member;
    LoadCombination& c = m.comb;
    const auto sometimes = [&r] { return r.Chance(0.06); };
    const auto huge = [&r] { return static_cast<float>(r.Pick({1e3, 1e6, 1e12, 1e20, 1e30, 3e38})); };
    s.MemberLength = sometimes() ? r.Pick({0.0f, 0.01f, 150.0f, 1e6f}) : r.Pick({0.1f, 0.5f, 3.0f, 8.0f, 20.0f, 100.0f});
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    for (auto [option, factor] : {std::pair{&s.BucklingOptionY, &s.BucklingFactorY}, std::pair{&s.BucklingOptionZ, &s.BucklingFactorZ}}) {
        *option = static_cast<int16_t>(r.Int(1, 6));
        *factor = r.Pick({0.001f, 0.5f, 1.0f, 2.0f});
        if (sometimes()) *factor = r.Chance(0.5) ? r.Real(0.001, 0.2) : huge();
    }
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LtbLengthOption = static_cast<int16_t>(r.Int(1, 5));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, 2.0f});
    if (sometimes()) s.LtbLengthFactor = r.Chance(0.7) ? r.Real(2.5, 10) : r.Pick({0.0f, 0.001f, 0.3f, 1e6f});
    s.LateralRestraintCount = static_cast<int16_t>(r.Int(0, 6));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    s.AltC1 = r.Chance(0.5);
    s.LoadLevel = static_cast<int16_t>(r.Int(1, 4));
    s.Za = r.Pick({-300.0, 0.0, 150.0, 1e4, -1e8, 1e20, 1e30});
    s.ManualCFactors = r.Chance(0.2);
    s.ManualC1 = sometimes() ? r.Pick({0.0, -1.0, 50.0}) : r.Pick({0.2, 1.0, 4.0});
    s.ManualC2 = sometimes() ? r.Pick({-2.0, 1e6}) : r.Pick({0.0, 0.5, 4.0});
    s.ManualC3 = sometimes() ? r.Pick({-2.0, 1e6}) : r.Pick({0.0, 1.0, 4.0});
    s.WebStiffeners = static_cast<int16_t>(r.Int(0, 1));
    s.EndPostRigid = static_cast<int16_t>(r.Int(0, 1));
    s.StiffenerSpacing = sometimes() ? r.Pick({0.0f, 50.0f}) : r.Pick({100.0f, 1500.0f, 1e6f});
    s.DeflectionCheckOn = r.Chance(0.5);
    c.DeflectionLimit = sometimes() ? r.Pick<int16_t>({1, 99, 1501, 32767}) : r.Pick<int16_t>({100, 300, 1500});
    s.ModalAnalysisOn = static_cast<int16_t>(r.Int(0, 1));
    s.CalcPointsOn = static_cast<int16_t>(r.Chance(0.2) ? 1 : 0);
    s.CalcPointsCount = static_cast<int16_t>(r.Int(1, 3));
    for (int k = 1; k <= 3; ++k) s.CalcPointX[k] = r.Real(0, (sometimes() ? 2.0 : 1.0) * s.MemberLength);
    // The setup's factors, kept from the file only under the user's own annex.
    if (sometimes()) {
        c.AnnexIndex = SetupBas::kAnnexUserDefined;
        c.GammaM0 = r.Pick({0.0, 0.1, 0.5, 1.0, 1.5, 10.0, 1e30});
        c.GammaM1 = r.Pick({0.0f, 0.1f, 1.0f, 1.5f, 1e30f});
        c.Eta = r.Pick({0.0f, 0.5f, 1.0f, 1.2f, 100.0f});
        m.material.EModulus = r.Pick({0.0f, 1.0f, 1000.0f, 210000.0f, 1e30f});
    }
    if (sometimes()) {
        c.LoadCombination = 4;
        for (float* f : {&c.UlsFactorG, &c.UlsFactorQ1, &c.UlsFactorQ2, &c.SlsFactorG, &c.SlsFactorQ1, &c.SlsFactorQ2})
            *f = r.Pick({0.0f, 1.0f, 4.0f, 10.0f, 1e30f});
    }
    Loads& l = m.loads;
    const float L = s.MemberLength;
    const double scale = r.Pick({1.0, 1e8, 1e12, 1e20, 1e30, 1e37});
    auto load = [&](double v) { return r.Chance(0.5) ? 0.0f : static_cast<float>(r.Real(-0.3, 1) * v * scale); };
    for (int i = 1; i <= 3; ++i) {
        l.PartialLoadQ1[i] = load(10);
        l.PartialLoadQ2[i] = l.PartialLoadQ1[i] * r.Real(0, 2);
        l.PartialLoadX1[i] = r.Real(0, 0.5 * L);
        l.PartialLoadX2[i] = r.Real(0.5 * L, (sometimes() ? 2.0 : 1.0) * L);
        l.PartialLoadDir[i] = static_cast<float>(r.Int(0, 1));
        l.PartialLoadChecked[i] = r.Chance(0.5);
    }
    for (int i = 1; i <= 8; ++i) {
        l.PointLoad[i] = load(10);
        l.PointLoadX[i] = r.Real(0, (sometimes() ? 2.0 : 1.0) * L);
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadChecked[i] = r.Chance(0.5);
    }
    for (int i = 1; i <= 3; ++i) l.AxialLoad[i] = load(10);
    for (int i = 1; i <= 4; ++i) l.UniformLoad[i] = load(1);
    l.EndForceN = load(10);
    for (int e = 1; e <= 2; ++e) {
        l.EndMy[e] = load(10);
        l.EndMz[e] = load(3);
        l.EndVy[e] = load(3);
        l.EndVz[e] = load(10);
    }
    if (sometimes()) {
        m.material.SteelGrade = m.material.MaterialCount;  // the typed fy
        m.material.Fy = r.Pick({0.0f, 10.0f, 50.0f, 2000.0f, 5000.0f, 1e30f});
    }
}

// Whether the plates of a built-up section stand apart as its dimensions place them: webs
// beside the flange they stand on, a web wider than the flange it carries. Such a section
// does not exist and must never get a result.
bool PartsStandApart(const Model& m) {
    const FamilyDimensions& d = m.dims;
    switch (m.profile.ProfileType) {
    case kBox: return d.BoxA < 0 || !(d.BoxA < d.BoxB / 2 - d.BoxTw);
    case kHSQ: return !(float(d.HsqB1) + 2 * float(d.HsqTw) <= float(d.HsqB2));
    case kHSQNonSym: return d.Hsq2C < 0 || !(float(d.Hsq2B1) + d.Hsq2C + 2 * float(d.Hsq2Tw) <= float(d.Hsq2B2));
    case kTee: return !(d.TeeB >= d.TeeTw);
    case kBoxNonSym: {
        const float b1 = float(d.Box2B1), b2 = float(d.Box2B2), tw = float(d.Box2Tw);
        return d.Box2C < 0 || d.Box2C < float((double(b1) - b2) / 2) || !(b1 - 2 * (tw + d.Box2C) > 0);
    }
    default: return false;
    }
}

// The number that a line shows as its utilisation, and its limit after " < " or " > ".
double Shown(const std::string& s) { return std::atof(s.c_str() + (s.rfind(" = ", 0) == 0 ? 3 : 0)); }

void CheckLines(const Model& m, const std::string& what) {
    const auto& c = m.checks;
    // No line shows a negative utilisation or divides by a resistance below 0, whether it
    // shows a number or the cause of a moment without resistance.
    for (const std::string& line : testing::NegativeLines(m)) ADD_FAILURE() << what << ", negative: " << line;
    for (const testing::NamedLine& n : testing::CheckLinesOf(m)) {
        const ResultLine& l = *n.line;
        if (l[1].empty() || l[3].empty()) continue;
        const std::string shown = testing::Whole(l);
        // A moment that the shear leaves no resistance for shows no number, only its cause, and
        // is exceeded whatever its size.
        if (l[3] == "no MV,Rd") {
            EXPECT_EQ(l[4].rfind(" > ", 0), 0u) << what << ", " << n.name << ": " << shown;
            // ... and only where a moment resistance is zero: a huge ratio of a resistance that
            // is left is a number like any other.
            EXPECT_NE(l[2].find("/0.0"), std::string::npos) << what << ", " << n.name << ": " << shown;
            continue;
        }
        const double v = Shown(l[3]);
        const bool within = l[4].rfind(" < ", 0) == 0, beyond = l[4].rfind(" > ", 0) == 0;
        if (within || beyond) {
            const double limit = std::atof(l[4].c_str() + 3);
            // Shown to two decimals: a verdict may differ from the rounded number by half a digit.
            if (within) EXPECT_LE(v, limit + 0.005) << what << ", " << n.name << ": " << shown;
            if (beyond) EXPECT_GE(v, limit - 0.005) << what << ", " << n.name << ": " << shown;
        }
        // The line shows two decimals of the same double (a float's digits at most apart).
        if (n.member)
            EXPECT_GE(c.MemberIRMax, v - 0.005 - 1e-6 * v) << what << ", " << n.name << " left out of the governing member utilisation: "
                                                << shown;
    }
}

// How the projects of a sweep ended: calculated to the end, or stopped by the limits check
// with a value beyond its box (" must be at least " or " must not exceed ").
struct Tally {
    int projects = 0, calculated = 0, refused = 0;
};

// Draws a project of each registered section type `perFamily` times, takes it through a
// project file and one calculation, and checks what it shows (see the top of this file).
void Sweep(std::uint32_t seed, int perFamily, const std::function<void(Model&, int16_t, Random&)>& draw,
           Tally* tally = nullptr) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);

    Random r(seed);
    auto project = std::make_unique<Model>(*start);
    auto opened = std::make_unique<Model>(*start);
    std::map<std::string, int> causes;
    std::map<std::string, std::string> generic;  // label, the first project that showed it
    int projects = 0;
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : Families().Codes()) {
            *project = *start;
            draw(*project, code, r);
            const auto file = velkonabas::ProjectFileText(*project);
            ASSERT_TRUE(file.has_value());
            *opened = *start;
            const auto read = velkonabas::ReadProjectText(*opened, *file);
            const std::string what = "profile type " + std::to_string(code) + ", project " + std::to_string(k);
            if (!read.ok()) continue;  // refused by the reader: nothing to calculate
            velkonabas::ApplySteelGrade(*opened, opened->material.SteelGrade);
            const long before = builtup::PlasticAxisStepsSoFar();
            const CalcReport report = CControl::Calculate(*opened);
            ++projects;
            EXPECT_LE(builtup::PlasticAxisStepsSoFar() - before, kMostPlasticAxisSteps) << what;
            EXPECT_EQ(testing::NonFiniteCount(*opened), 0) << what;
            if (!opened->display->velkona.ErrorVisible) {
                EXPECT_FALSE(PartsStandApart(*opened)) << what << ": a section whose parts stand apart got a result";
                CheckLines(*opened, what);
                if (tally) ++tally->calculated;
            } else {
                const std::string& text = opened->display->velkona.ErrorText;
                // A divisor named zero is zero: a quotient too large is an overflow, said so.
                if (text.find(" is zero") != std::string::npos || text.find(" is 0. ") != std::string::npos)
                    EXPECT_EQ(report.fault, vb::kDivisionByZero) << what << ": \"" << text << "\"";
                ++causes[text];
                if (tally && (text.find(" must be at least ") != std::string::npos ||
                              text.find(" must not exceed ") != std::string::npos))
                    ++tally->refused;
                for (const char* g : kGeneric)
                    if (text.find(g) != std::string::npos) generic[text] = what;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::string list;
    for (const auto& [text, where] : generic) list += "\n\"" + text + "\" (" + std::to_string(causes[text]) + ", first " + where + ")";
    EXPECT_TRUE(generic.empty()) << "labels that name no input or step:" << list;
    if (getenv("EDGE_SWEEP_CAUSES"))
        for (const auto& [text, n] : causes) std::printf("%5d %s\n", n, text.c_str());
    if (tally) tally->projects = projects;
    ::testing::Test::RecordProperty("projects", projects);
    int failed = 0;
    for (const auto& [text, n] : causes) failed += n;
    ::testing::Test::RecordProperty("failed", failed);
}

TEST(EdgeProjects, SeededSweepEndsAndShowsNoNegativeOrGenericResult) {
    Sweep(kSeed, kPerFamily, [](Model& m, int16_t code, Random& r) {
        EdgeSection(m, code, r);
        EdgeMember(m, r);
        EdgeLoads(m, r);
        velkonabas::ApplySteelGrade(m, static_cast<int16_t>(r.Int(0, m.material.MaterialCount - 1)));
    });
}

// Sections whose plates are drawn apart from each other within what the boxes accept (each
// dimension its own factor of 1/50 to 50): deep slender webs beside thick flanges, webs set far
// in, thin flanges on wide boxes. Their effective sections must leave a positive modulus or end
// with a cause; no line may show a negative utilisation.
TEST(EdgeProjects, PlatesDrawnApartShowNoNegativeUtilisation) {
    Sweep(kSeed + 2, kPerFamily, [](Model& m, int16_t code, Random& r) {
        testing::RandomRow(m, code, r);
        auto scatter = [&](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_floating_point_v<V>)
                v = static_cast<V>(v * r.Pick({0.02, 0.05, 0.1, 0.3, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) * r.Real(0.8, 1.2));
        };
        testing::WalkFields(m.dims, scatter);
        EdgeMember(m, r);
        m.member.MemberLength = r.Pick({1.0f, 3.0f, 8.0f, 20.0f});
        EdgeLoads(m, r);
        velkonabas::ApplySteelGrade(m, static_cast<int16_t>(r.Int(0, m.material.MaterialCount - 1)));
    });
}

// The same sweep over the values only a file can hold: a failure names its value and the
// limit of its box, or its step and what to change.
TEST(EdgeProjects, FileOnlyValuesEndWithACauseThatNamesTheValueOrTheStep) {
    Tally tally;
    Sweep(kSeed + 1, kPerFamily / 2, [](Model& m, int16_t code, Random& r) {
        testing::RandomRow(m, code, r);
        EdgeMember(m, r);
        FileOnlyValues(m, r);
        m.loads.LoadInputMode = static_cast<int16_t>(r.Int(0, 1));
        if (m.material.SteelGrade != m.material.MaterialCount)
            velkonabas::ApplySteelGrade(m, static_cast<int16_t>(r.Int(0, m.material.MaterialCount - 1)));
    }, &tally);
    // Each value beyond its box is drawn now and then, so that most projects pass the limits
    // check: a check that refused in-range values (or a file reader that lost them) would stop
    // them all with a cause that still names a value. A share is refused by name, and a larger
    // share calculates to the end; the loads beyond a member end among them.
    ASSERT_GT(tally.projects, 0);
    EXPECT_GT(tally.refused, tally.projects / 20) << tally.refused << " of " << tally.projects;
    EXPECT_GT(tally.calculated, tally.projects / 3) << tally.calculated << " of " << tally.projects;
}

}  // namespace
}  // namespace velkona
