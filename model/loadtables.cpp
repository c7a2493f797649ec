#include "model/loadtables.h"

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

// Whether a point load at x is at or beyond a support that takes it directly. A moment at
// the spring end of case 5 (x = L) bends the member as on case 3 and is kept.
bool PointLoadAtSupport(bool moment, float x, float L, int16_t supportCase) {
    if (!moment) return supportCase == 4 ? (x == 0 || x > L) : (x == 0 || x >= L);
    switch (supportCase) {
    case 0: return x > L;
    case 1: return x >= L;
    case 2: return x == 0 || x >= L;
    case 3: return x > L;
    case 4: return x == 0 || x > L;
    case 5: return x > L;
    default: return false;
    }
}

bool Dropped(float v) { return v != 0; }

// The silent repairs: partial loads clipped at or cleared beyond the member end, empty rows
// zeroed, point loads at or beyond the supports of the support case cleared.
void ClipLoadsToMember(Loads& l, float L, int16_t supportCase) {
    for (int i = 1; i <= 3; ++i) {
        float &q1 = l.PartialLoadQ1[i], &q2 = l.PartialLoadQ2[i];
        float &x1 = l.PartialLoadX1[i], &x2 = l.PartialLoadX2[i];
        if (q1 == 0 && q2 == 0) {
            x1 = x2 = 0;
        } else if (x1 >= L && x2 >= L) {
            q1 = q2 = x1 = x2 = 0;
        } else if (x2 > L) {
            x2 = L;
        }
        if (x1 == 0 && x2 == 0) q1 = q2 = 0;
    }
    for (int i = 1; i <= 8; ++i)
        if (l.PointLoad[i] == 0) l.PointLoadX[i] = 0;
    for (int i = 1; i <= 8; ++i) {
        if (PointLoadAtSupport(l.PointLoadIsMoment[i] != 0, l.PointLoadX[i], L, supportCase)) {
            l.PointLoad[i] = 0;
            l.PointLoadX[i] = 0;
        }
    }
}

}  // namespace

CheckLoadsResult CheckLoads(Model& m) {
    Loads& l = m.loads;
    MemberSettings& s = m.member;
    const float L = s.MemberLength;
    CheckLoadsResult r;

    ClipLoadsToMember(l, L, s.SupportCase);

    for (int i = 1; i <= 3 && r.result == 0; ++i) {
        const float q1 = l.PartialLoadQ1[i], q2 = l.PartialLoadQ2[i];
        if ((q1 > 0 && q2 < 0) || (q1 < 0 && q2 > 0)) {
            r = {1, kTrapezoidSignMessage, LoadsFocus::PartialQ1, static_cast<int16_t>(i)};
        }
    }
    for (int i = 1; i <= 3 && r.result == 0; ++i) {
        if (l.PartialLoadX1[i] > l.PartialLoadX2[i])
            r = {1, kTrapezoidOrderMessage, LoadsFocus::PartialX1, static_cast<int16_t>(i)};
    }

    for (int i = 1; i <= 3; ++i)
        if (s.CalcPointX[i] > L) s.CalcPointX[i] = L;

    const float lengthMm = static_cast<float>(static_cast<double>(L) * 1000.0);
    if (lengthMm < s.StiffenerSpacing) {
        s.WebStiffeners = 0;
        s.StiffenerSpacing = static_cast<float>(static_cast<double>(L) * 1000.0 / 2.0);
    }
    return r;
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
