#include "model/loadtables.h"

#include <algorithm>

#include "model/member_ends.h"
#include "model/vbformat.h"

namespace velkona::velkonabas {

namespace {

// Row resets shared by the remove command, the T section and the restrictions.
void ResetUniformRow(Loads& l, int i) {
    l.UniformLoad[i] = 0;
    l.UniformLoadCase[i] = 0;
    l.UniformLoadDir[i] = 1;
}

void ResetPartialRow(Loads& l, int i) {
    l.PartialLoadCase[i] = 0;
    l.PartialLoadDir[i] = 1.0f;
    l.PartialLoadQ1[i] = l.PartialLoadQ2[i] = l.PartialLoadX1[i] = l.PartialLoadX2[i] = 0;
}

void ResetPointRow(Loads& l, int i) {
    l.PointLoadIsMoment[i] = 0;
    l.PointLoad[i] = 0;
    l.PointLoadX[i] = 0;
    l.PointLoadCase[i] = 0;
    l.PointLoadDir[i] = 1;
}

bool Dropped(float v) { return v != 0; }

std::string Kn(double q) { return vb::Format(q, "#0.0"); }
std::string Metres(double x) { return vb::Format(x, "#0.000"); }

// A range or place along the member kept on one line of a message: non-breaking spaces.
constexpr const char* kGlue = "\u00A0";
std::string Place(double x) { return "x" + std::string(kGlue) + "=" + kGlue + Metres(x) + kGlue + "m"; }
std::string Range(double a, double b) {
    return "x" + std::string(kGlue) + "=" + kGlue + Metres(a) + kGlue + ".." + kGlue + Metres(b) + kGlue + "m";
}

// Loads beyond the member end (a member shortened after they were entered), left as the
// calculation takes them and named in `changed`: a trapezoid that runs past the end is cut at
// it with the intensity there interpolated along the load (whichever of x1 and x2 lies beyond);
// a trapezoid or a point load wholly beyond is removed. Empty rows lose their positions.
void CutLoadsAtMemberEnd(Loads& l, float L, std::vector<std::string>& changed) {
    for (int i = 1; i <= 3; ++i) {
        float &q1 = l.PartialLoadQ1[i], &q2 = l.PartialLoadQ2[i];
        float &x1 = l.PartialLoadX1[i], &x2 = l.PartialLoadX2[i];
        const std::string name = "trapezoidal load " + std::to_string(i);
        if (q1 == 0 && q2 == 0) {
            x1 = x2 = 0;
        } else if (std::max(x1, x2) > L) {
            const member_ends::TrapezoidSpan acting = member_ends::TrapezoidOnMember(x1, x2, q1, q2, L);
            if (!acting.acts) {
                changed.push_back(name + " over " + Range(std::min(x1, x2), std::max(x1, x2)) + " removed");
                q1 = q2 = x1 = x2 = 0;
            } else {
                // Only the end beyond is moved, so that a load given from its far end keeps the
                // order the user typed (and its order message).
                const bool firstBeyond = x1 > x2;
                (firstBeyond ? x1 : x2) = static_cast<float>(acting.x2);
                (firstBeyond ? q1 : q2) = static_cast<float>(acting.q2);
                changed.push_back(name + " cut at the end: " + Kn(q1) + " -> " + Kn(q2) + " kN/m over " + Range(x1, x2));
            }
        }
        if (x1 == 0 && x2 == 0) q1 = q2 = 0;
    }
    for (int i = 1; i <= 8; ++i) {
        if (l.PointLoad[i] == 0) l.PointLoadX[i] = 0;
        if (l.PointLoadX[i] > L) {
            changed.push_back(std::string(l.PointLoadIsMoment[i] != 0 ? "point moment " : "point load ") +
                              std::to_string(i) + " at " + Place(l.PointLoadX[i]) + " removed");
            l.PointLoad[i] = 0;
            l.PointLoadX[i] = 0;
        }
    }
}

// Calculation points beyond the member end are moved to it, where the calculation takes them;
// those in use (listed in the results) are named in `moved`.
void MoveCalcPointsToMemberEnd(MemberSettings& s, std::vector<std::string>& moved) {
    const float L = s.MemberLength;
    const int inUse = s.CalcPointsOn == 0 ? 0 : (s.CalcPointsCount == 1 || s.CalcPointsCount == 2) ? s.CalcPointsCount : 3;
    for (int i = 1; i <= 3; ++i) {
        float& x = s.CalcPointX[static_cast<std::size_t>(i)];
        const float taken = member_ends::CalcPointOnMember(x, L);
        if (taken == x) continue;
        if (i <= inUse)
            moved.push_back("calculation point " + std::to_string(i) + " at " + Place(x) + " moved to the member end, " +
                            Metres(taken) + kGlue + "m");
        x = taken;
    }
}

void Report(CheckLoadsResult& r, const char* message, LoadsFocus focus, int row) {
    r.result = 1;
    r.message = message;
    r.focus = focus;
    r.focusRow = static_cast<int16_t>(row);
}

}  // namespace

CheckLoadsResult CheckLoads(Model& m) {
    Loads& l = m.loads;
    MemberSettings& s = m.member;
    const float L = s.MemberLength;
    CheckLoadsResult r;

    CutLoadsAtMemberEnd(l, L, r.changed);

    for (int i = 1; i <= 3 && r.result == 0; ++i) {
        const float q1 = l.PartialLoadQ1[i], q2 = l.PartialLoadQ2[i];
        if ((q1 > 0 && q2 < 0) || (q1 < 0 && q2 > 0)) {
            Report(r, kTrapezoidSignMessage, LoadsFocus::PartialQ1, i);
        }
    }
    for (int i = 1; i <= 3 && r.result == 0; ++i) {
        if (l.PartialLoadX1[i] > l.PartialLoadX2[i])
            Report(r, kTrapezoidOrderMessage, LoadsFocus::PartialX1, i);
    }

    MoveCalcPointsToMemberEnd(s, r.movedPoints);

    const float lengthMm = static_cast<float>(static_cast<double>(L) * 1000.0);
    if (lengthMm < s.StiffenerSpacing) {
        s.WebStiffeners = 0;
        s.StiffenerSpacing = static_cast<float>(static_cast<double>(L) * 1000.0 / 2.0);
    }
    return r;
}

std::string ChangedLoadsMessage(const CheckLoadsResult& r, float L) {
    if (r.changed.empty() && r.movedPoints.empty()) return {};
    const char* what = r.movedPoints.empty() ? " Loads"
                       : r.changed.empty()   ? " Calculation points"
                                             : " Loads and calculation points";
    std::string text = what + std::string(" beyond the member end (L = ") + Metres(L) +
                       " m) changed as the calculation takes them: ";
    for (const auto* list : {&r.changed, &r.movedPoints})
        for (const std::string& c : *list) text += "\n" + c;
    return text + " ";
}

void RemoveMarkedLoads(Model& m) {
    Loads& l = m.loads;
    l.PointLoadXRelative = 0;
    l.PartialLoadXRelative = 0;
    l.SelfWeightOn = 0;
    m.member.LoadLevel = 1;
    for (int i = 1; i <= 3; ++i) {
        if (l.AxialLoadChecked[i]) {
            l.AxialLoad[i] = 0;
            l.AxialLoadCase[i] = 0;
        }
        if (l.PartialLoadChecked[i]) ResetPartialRow(l, i);
    }
    for (int i = 1; i <= 4; ++i)
        if (l.UniformLoadChecked[i]) ResetUniformRow(l, i);
    for (int i = 1; i <= 8; ++i)
        if (l.PointLoadChecked[i]) ResetPointRow(l, i);
}

bool ClearLoads(Loads& l) {
    bool dropped = l.SelfWeightOn != 0;
    l.PointLoadXRelative = 0;
    l.PartialLoadXRelative = 0;
    l.SelfWeightOn = 0;
    for (int i = 1; i <= 4; ++i) {
        dropped |= Dropped(l.UniformLoad[i]);
        ResetUniformRow(l, i);
    }
    for (int i = 1; i <= 3; ++i) {
        dropped |= Dropped(l.PartialLoadQ1[i]) || Dropped(l.PartialLoadQ2[i]);
        ResetPartialRow(l, i);
    }
    for (int i = 1; i <= 8; ++i) {
        dropped |= Dropped(l.PointLoad[i]);
        ResetPointRow(l, i);
    }
    for (int e = 1; e <= 2; ++e) {
        dropped |= Dropped(l.EndMy[e]) || Dropped(l.EndMz[e]) || Dropped(l.EndVy[e]) || Dropped(l.EndVz[e]);
        l.EndMy[e] = l.EndMz[e] = l.EndVy[e] = l.EndVz[e] = 0;
    }
    return dropped;
}

}  // namespace velkona::velkonabas
