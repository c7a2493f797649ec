#include "profiles/rolled/channel_shared.h"

#include <array>
#include <cstddef>

#include "model/vberror.h"

namespace velkona::channel {

void DeriveChannelValues(Model& m) {
    auto& g = m.geom;
    m.props.IzDeflection = m.props.Iz;
    g.SecHw = vb::ToSingle(double(g.SecH) - 2.0 * g.SecTf);
    g.SecD = vb::ToSingle(double(g.SecH) - 2.0 * (double(g.SecTf) + g.SecR));
    g.SecC = vb::ToSingle(double(g.SecB) - g.SecTw - g.SecR);
    g.SecTmax = g.SecTf <= g.SecTw ? g.SecTw : g.SecTf;
}

void ElasticModulusZ(Model& m) {
    m.props.Welz = vb::ToSingle(vb::Div(m.props.Iz, double(m.geom.SecB) - m.geom.SecYs,
                                        "The centroid of the channel lies at its flange tips. "));
}

void ChannelOutline(Model& m, float tip) {
    const auto& g = m.geom;
    const float h = g.SecH, b = g.SecB, tw = g.SecTw, tf = g.SecTf, r = g.SecR;
    const float r3 = 0.3f * r;
    const std::array<std::array<float, 2>, 13> pts{{
        {0, 0},
        {b, 0},
        {b, tip},
        {tw + r, tf},
        {tw + r3, tf + r3},
        {tw, tf + r},
        {tw, h - tf - r},
        {tw + r3, h - tf - r3},
        {tw + r, h - tf},
        {b, h - tip},
        {b, h},
        {0, h},
        {0, 0},
    }};
    auto& f = m.figure;
    for (std::size_t i = 0; i < pts.size(); ++i) f.OutlinePt[i + 1] = pts[i];
    f.OutlineCount = 13;
    f.FigOutlineSet = 1;
    f.FigH = h;
    f.FigB = b;
    f.FigCentroidZ = h / 2;
    f.FigCentroidY = g.SecYs;
}

void ContinentalDimensions(const Model& m, ProfileDialogDisplay& d) {
    const auto& g = m.geom;
    vb::FormatTo(d.Sth, g.SecH, "##0", " mm");
    vb::FormatTo(d.Stb, g.SecB, "##0", " mm");
    vb::FormatTo(d.Sttw, g.SecTw, "##0.0", " mm");
    vb::FormatTo(d.Sttf, g.SecTf, "##0.0", " mm");
    vb::FormatTo(d.Ste, g.SecYs, "##0.0", " mm");
    vb::FormatTo(d.Stes, g.SecYm, "##0.0", " mm");
}

}  // namespace velkona::channel
