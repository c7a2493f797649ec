// Same project, same result: a seeded sweep of random projects over every registered section
// type, both input modes and the options. Each project is saved as a project file and then
// opened and calculated after a fresh start, calculated a second time, and opened and
// calculated over the project before it: all three leave the whole Model byte for byte the
// same, the user's inputs are what the file holds, and no number in the Model is inf or NaN.
// The families come from the registry, so every family registered later is swept too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/cmoment.h"
#include "analysis/modal.h"
#include "common/program_folder.h"
#include "design/ccontrol.h"
#include "design/profile_family.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/projectfile.h"
#include "model/setupbas.h"
#include "model/setupfile.h"
#include "model/velkonabas.h"
#include "property/field_walk.h"
#include "property/random_project.h"

namespace velkona {
namespace {

using testing::Fingerprint;
using testing::NonFiniteCount;
using testing::Random;
using testing::WalkFields;

constexpr std::uint32_t kSeed = 20240519;
// Projects in all, shared by the registered families (at least kLeastPerFamily each), so
// that the sweep keeps its running time while families are added.
constexpr int kProjects = 2400;
constexpr int kLeastPerFamily = 60;

// The section of a family: a random row of its table (every row field, so that the family's
// own is set whichever it is) and, for the families dimensioned by the user, the starting
// dimensions scaled by one random factor with a little scatter on each.
void RandomSection(Model& m, int16_t code, Random& r) {
    ProfileSelection& p = m.profile;
    p.ProfileType = code;
    p.BritishISeries = static_cast<int16_t>(r.Int(1, 3));
    p.BritishChannelSeries = static_cast<int16_t>(r.Int(1, 2));
    testing::RandomRow(m, code, r);
    p.RhsOrientation = static_cast<int16_t>(r.Int(0, 1));
    p.TubeHotFinished = static_cast<int16_t>(r.Int(0, 1));
    p.NoClassUpgrade = static_cast<int16_t>(r.Int(0, 1));
    p.BoxWeldOption = static_cast<int16_t>(r.Int(0, 1));
    const float scale = r.Real(0.5, 1.5);
    auto scatter = [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_floating_point_v<V>) v = static_cast<V>(v * scale * r.Real(0.9, 1.1));
    };
    WalkFields(m.dims, scatter);
    m.dims.MaxFlangeLoadPct = r.Real(50, 90);  // its box's range
}

void RandomMember(Model& m, Random& r) {
    MemberSettings& s = m.member;
    s.MemberLength = r.Chance(0.02) ? 0.0f : r.Real(0.5, 14);
    s.SupportCase = static_cast<int16_t>(r.Int(0, 5));
    s.SpringRestraintPct = static_cast<int16_t>(r.Int(0, 100));
    s.BucklingOptionY = static_cast<int16_t>(r.Int(1, 6));
    s.BucklingOptionZ = static_cast<int16_t>(r.Int(1, 6));
    s.BucklingFactorY = r.Pick({0.5f, 0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.BucklingFactorZ = r.Pick({0.5f, 0.7f, 1.0f, 2.0f, r.Real(0.2, 3)});
    s.BucklingCurveY = static_cast<int16_t>(r.Int(0, 5));
    s.BucklingCurveZ = static_cast<int16_t>(r.Int(0, 5));
    s.LtbCheckOn = static_cast<int16_t>(r.Int(0, 1));
    s.LtbLengthOption = static_cast<int16_t>(r.Int(1, 5));
    s.LtbLengthFactor = r.Pick({0.5f, 0.7f, 1.0f, r.Real(0.5, 2)});
    s.LateralRestraintCount = static_cast<int16_t>(r.Int(0, 6));
    s.LtbGoverningIndex = static_cast<int16_t>(r.Int(0, s.LateralRestraintCount));
    s.LtbMethod = static_cast<int16_t>(r.Int(2, 3));
    testing::RandomMomentFactors(s, r, 0.2, 0.3);
    s.EndPostRigid = static_cast<int16_t>(r.Int(0, 1));
    s.WebStiffeners = static_cast<int16_t>(r.Int(0, 1));
    s.StiffenerSpacing = r.Real(500, 5000);
    s.ModalAnalysisOn = static_cast<int16_t>(r.Int(0, 1));
    s.DeflectionCheckOn = r.Chance(0.5);
    s.CalcPointsOn = static_cast<int16_t>(r.Chance(0.2));
    s.CalcPointsCount = static_cast<int16_t>(r.Int(1, 3));
    for (int i = 1; i <= 3; ++i) s.CalcPointX[i] = r.Real(0, s.MemberLength);
}

void RandomLoads(Model& m, Random& r) {
    Loads& l = m.loads;
    const float L = m.member.MemberLength;
    l.LoadInputMode = static_cast<int16_t>(r.Int(0, 1));
    l.SelfWeightOn = static_cast<int16_t>(r.Int(0, 1));
    l.EndForceN = r.Load(800);
    for (int e = 1; e <= 2; ++e) {
        l.EndMy[e] = r.Load(200);
        l.EndMz[e] = r.Load(50);
        l.EndVy[e] = r.Load(50);
        l.EndVz[e] = r.Load(150);
    }
    for (int i = 1; i <= 3; ++i) {
        l.AxialLoad[i] = r.Load(500);
        l.AxialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.AxialLoadChecked[i] = r.Chance(0.5);
        l.PartialLoadQ1[i] = r.Load(20);
        l.PartialLoadQ2[i] = r.Load(20);
        // Now and then beyond the member, as only a file holds them.
        l.PartialLoadX1[i] = r.Real(0, (r.Chance(0.03) ? 1.1 : 1.0) * L);
        l.PartialLoadX2[i] = r.Real(0, (r.Chance(0.03) ? 1.1 : 1.0) * L);
        l.PartialLoadCase[i] = static_cast<float>(r.Int(0, 2));
        l.PartialLoadDir[i] = static_cast<float>(r.Int(0, 1));
        l.PartialLoadChecked[i] = r.Chance(0.5);
    }
    for (int i = 1; i <= 4; ++i) {
        l.UniformLoad[i] = r.Load(15);
        l.UniformLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.UniformLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.UniformLoadChecked[i] = r.Chance(0.5);
    }
    for (int i = 1; i <= 8; ++i) {
        if (r.Chance(0.6)) continue;
        l.PointLoadIsMoment[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoad[i] = r.Load(60);
        l.PointLoadX[i] = r.Chance(0.1) ? 0.0f : r.Real(0, (r.Chance(0.03) ? 1.05 : 1.0) * L);
        l.PointLoadCase[i] = static_cast<int16_t>(r.Int(0, 2));
        l.PointLoadDir[i] = static_cast<int16_t>(r.Int(0, 1));
        l.PointLoadChecked[i] = r.Chance(0.5);
    }
}

void RandomOptions(Model& m, Random& r) {
    LoadCombination& c = m.comb;
    c.AnnexIndex = static_cast<int16_t>(r.Int(0, c.AnnexUpper));
    c.InteractionMethod = static_cast<int16_t>(r.Int(1, 2));
    c.ElasticCheck = r.Chance(0.3);
    c.ConservativeControl = r.Chance(0.3);
    c.FlangeBuckling = r.Chance(0.3);
    c.WebBuckling = r.Chance(0.3);
    c.LoadCombination = static_cast<int16_t>(r.Int(0, 5));
    c.DeflectionLimit = r.Pick<int16_t>({150, 200, 300, 500});
    c.SafetyClass = static_cast<int16_t>(r.Int(1, 3));
    testing::RandomCombinationFactors(c, r);
    c.SlsFactorG = 1;
    c.SlsFactorQ1 = r.Real(0.5, 1);
    c.SlsFactorQ2 = r.Real(0.5, 1);
}

// The user's inputs: what a project file holds and the windows let the user set, by record.
std::vector<std::string> Inputs(const Model& m) {
    ProfileSelection p = m.profile;
    p.TorsionSusceptible = false;  // derived by the calculation from the section type
    MemberSettings s = m.member;
    s.LtbGoverningIndex = 0;       // the governing segment, found by the calculation
    Loads l = m.loads;             // the self-weight row 0 belongs to the calculation
    l.HasLoadY = l.HasLoadZ = 0;   // so do the load-plane flags, written from the loads
    l.UniformLoad[0] = 0;
    l.UniformLoadDir[0] = l.UniformLoadCase[0] = 0;
    l.UniformLoadChecked[0] = false;
    return {Fingerprint(m.project), Fingerprint(p), Fingerprint(m.dims), Fingerprint(s), Fingerprint(l),
            Fingerprint(m.comb),
            // Fy follows the grade and the thickness of the section in the calculation.
            Fingerprint(m.material.SteelGrade) + Fingerprint(m.material.EModulus)};
}

// The loads as the user types them: the rows from 1 (row 0 of the uniform table is the
// self-weight's, the other tables and the end forces have none), without the load-plane flags.
std::string TypedLoads(Loads l) {
    auto noRowZero = [](auto&... a) { ((a[0] = {}), ...); };
    noRowZero(l.EndMy, l.EndMz, l.EndVy, l.EndVz, l.AxialLoad, l.AxialLoadCase, l.AxialLoadChecked, l.UniformLoad,
              l.UniformLoadCase, l.UniformLoadDir, l.UniformLoadChecked, l.PartialLoadQ1, l.PartialLoadQ2,
              l.PartialLoadX1, l.PartialLoadX2, l.PartialLoadCase, l.PartialLoadDir, l.PartialLoadChecked,
              l.PointLoad, l.PointLoadX, l.PointLoadIsMoment, l.PointLoadCase, l.PointLoadDir, l.PointLoadChecked);
    l.HasLoadY = l.HasLoadZ = 0;
    return Fingerprint(l);
}

std::string InputDifferences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    static const char* const kNames[] = {"project", "profile", "dims", "member", "loads", "comb", "material"};
    std::string s;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) s += std::string(" ") + kNames[i];
    return s;
}

// The fingerprints of each field of each record of the Model.
std::vector<std::vector<std::string>> FieldPrints(const Model& m) {
    std::vector<std::vector<std::string>> out;
    testing::walk_detail::BindFields(m, [&out](const auto& record) {
        out.emplace_back();
        using R = std::decay_t<decltype(record)>;
        auto print = [&out](const auto& f) { out.back().push_back(Fingerprint(f)); };
        if constexpr (testing::walk_detail::Box<R>)
            testing::walk_detail::BindFields(*record, print);  // the display records, one by one
        else if constexpr (std::is_aggregate_v<R> && !testing::walk_detail::IsStdArray<R>::value)
            testing::walk_detail::BindFields(record, print);
        else
            out.back().push_back(Fingerprint(record));
    });
    return out;
}

// Which fields of which records of the Model differ (their order), for the failure message.
std::string Differences(const Model& a, const Model& b) {
    const auto fa = FieldPrints(a), fb = FieldPrints(b);
    std::ostringstream s;
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i] == fb[i]) continue;
        s << " record " << i << " (fields";
        for (std::size_t k = 0; k < fa[i].size(); ++k)
            if (fa[i][k] != fb[i][k]) s << " " << k;
        s << ")";
    }
    return s.str();
}

void Open(Model& m, const std::string& file) {
    const auto r = velkonabas::ReadProjectText(m, file);
    ASSERT_TRUE(r.ok()) << r.detail;
    // What the File menu's Open does next: the steel grade of the file, then the calculation.
    velkonabas::ApplySteelGrade(m, m.material.SteelGrade);
}

// The result lines as the results text shows them (the member lines' values framed by " = "
// and " =", runs of blanks read as one), those that read a doubled "= =" or a "+-".
std::string BadlyWrittenLines(const CheckResults& c, const ResultLine& ignored) {
    std::string bad;
    const std::pair<const ResultLine*, bool> lines[] = {
        {&ignored, false},          {&c.SectionText1, false}, {&c.SectionText2, false}, {&c.SectionText3, false},
        {&c.BucklingYText, true},   {&c.BucklingZText, true}, {&c.BucklingLtText, false}};
    for (auto [l, framed] : lines) {
        framed = framed && !(*l)[2].empty();  // a line without values is not framed
        std::string shown = (*l)[1] + (framed ? " = " : "") + (*l)[2] +
                            (framed && !UtilisationHasEquals(*l) ? " =" : "") + (*l)[3] + (*l)[4];
        shown.erase(std::unique(shown.begin(), shown.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                    shown.end());
        if (!(*l)[1].empty() && (shown.find("= =") != std::string::npos || shown.find("+-") != std::string::npos))
            bad += "\n  " + shown;
    }
    return bad;
}

// The outcome of the sweep, for the closing message.
struct Tally {
    int projects = 0, failed = 0;
};

// The models of one check, kept from project to project so that their memory is reused.
struct Models {
    std::unique_ptr<Model> once, twice, previous;
};

void CheckProject(const Model& start, Models& models, const std::string& file, const std::string& what,
                  Tally& tally) {
    SCOPED_TRACE(what);
    Model& previous = *models.previous;
    auto& once = models.once;
    *once = start;  // a fresh start: the program as it starts
    Open(*once, file);
    const std::vector<std::string> inputs = Inputs(*once);
    CControl::Calculate(*once);
    EXPECT_TRUE(Inputs(*once) == inputs) << "the calculation rewrote:" << InputDifferences(inputs, Inputs(*once));
    EXPECT_EQ(NonFiniteCount(*once), 0) << "inf or NaN in the Model";
    // A utilisation is a ratio of magnitudes: a minus sign means a factor left its range.
    const auto& c = once->checks;
    for (const auto* line : {&c.SectionText1, &c.SectionText2, &c.SectionText3, &c.BucklingYText, &c.BucklingZText,
                             &c.BucklingLtText})
        EXPECT_EQ((*line)[3].find('-'), std::string::npos) << "negative utilisation: " << (*line)[1] << (*line)[2]
                                                           << (*line)[3];
    EXPECT_EQ(BadlyWrittenLines(c, once->analysis.IgnoredLoadText), "");
    const std::string result = Fingerprint(*once);

    auto& twice = models.twice;
    *twice = *once;
    CControl::Calculate(*twice);
    EXPECT_TRUE(Fingerprint(*twice) == result) << "calculated twice:" << Differences(*once, *twice);

    Open(previous, file);  // opened over the project before
    CControl::Calculate(previous);
    EXPECT_TRUE(Inputs(previous) == inputs) << "inputs that depend on the project open before:"
                                            << InputDifferences(inputs, Inputs(previous));
    EXPECT_TRUE(Fingerprint(previous) == result) << "over another project:" << Differences(*once, previous);

    ++tally.projects;
    tally.failed += once->display->velkona.ErrorVisible ? 1 : 0;
}

TEST(SameProjectSameResult, SeededSweepOverEveryFamilyInputModeAndOption) {
    CControl::ScopedSteps scoped(testing::ProgramSteps());
    const std::unique_ptr<Model> start = testing::StartingProject();
    ASSERT_NE(start, nullptr);

    const std::vector<int16_t> codes = Families().Codes();
    ASSERT_FALSE(codes.empty());
    Random r(kSeed);
    Models models{std::make_unique<Model>(*start), std::make_unique<Model>(*start), std::make_unique<Model>(*start)};
    auto project = std::make_unique<Model>(*start);
    Tally tally;
    const int perFamily = std::max(kLeastPerFamily, kProjects / static_cast<int>(codes.size()));
    for (int k = 0; k < perFamily; ++k) {
        for (const int16_t code : codes) {
            *project = *start;
            RandomSection(*project, code, r);
            RandomMember(*project, r);
            RandomLoads(*project, r);
            RandomOptions(*project, r);
            const int16_t grade = static_cast<int16_t>(r.Int(0, project->material.MaterialCount - 1));
            velkonabas::ApplySteelGrade(*project, grade);
            const auto file = velkonabas::ProjectFileText(*project);
            ASSERT_TRUE(file.has_value());
            CheckProject(*start, models, *file, "profile type " + std::to_string(code) + ", project " +
                         std::to_string(k), tally);
            // The input of both load modes is in the file, whichever is active.
            EXPECT_TRUE(TypedLoads(models.once->loads) == TypedLoads(project->loads)) << "loads of type " << code;
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most projects calculate; the rest end in an error label, the same one every time.
    EXPECT_LT(tally.failed, tally.projects / 2) << tally.failed << " of " << tally.projects << " failed";
    RecordProperty("projects", tally.projects);
    RecordProperty("failed", tally.failed);
}

}  // namespace
}  // namespace velkona
