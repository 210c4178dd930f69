#include "graphics/Plots.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/Error.h"
#include "model/ProjectFile.h"

namespace vorla {
namespace {

TEST(Plots, HorizontalTickSteps) {
    struct Case {
        double range, step;
    } cases[] = {
        {150, 10},   {157, 10},   {158, 20},   {300, 20},   {750, 50},    {1500, 100},
        {3000, 200}, {3520, 500}, {7500, 500}, {15000, 1000}, {22500, 1000}, {37500, 2000},
    };
    for (const Case& c : cases) EXPECT_EQ(HorizontalTickStep(1000, 1000 + c.range), c.step) << c.range;
}

TEST(Plots, VerticalTickStepsAndTheEighthInchFloor) {
    struct Case {
        double range, vScale, step;
    } cases[] = {
        {10, 1, 1},    {25, 1, 2},    {34.95, 8, 5},  {60, 1, 10},  {150, 1, 20},
        {400, 1, 50},  {1200, 1, 100}, {2600, 1, 250},
        // a small range takes its step from an eighth of the vertical scale
        {34.95, 100, 20},  // round(12.5) is 12, halves to even
        {5, 40, 5},
        {5, 0.5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerticalTickStep(0, c.range, c.vScale), c.step) << c.range << " " << c.vScale;
}

Project Load(const std::string& name) {
    Project p;
    ReadProjectFile(std::string(VORLA_TEST_DATA) + "/graphics/" + name, p);
    ConvertForRun(p);
    return p;
}

void Design(Project& p) {
    ScriptedAsker asker(nlohmann::json::array());
    RunDesign(p, kRunPavement, asker);
    ASSERT_EQ(p.RunError, 0);
}

// Stations 1000 .. 4200, elevations 100.5 .. 130: the range is widened by 5 % and
// 10 %, the lower value rounded, then both ends rounded out to the tick steps.
TEST(Plots, InputPlotRangeAndSteps) {
    struct Case {
        double vScale, yMin, yMax, yStep;
    } cases[] = {{8, 90, 135, 5}, {100, 60, 140, 20}};
    for (const Case& c : cases) {
        Project p = Load("P10_sag_m2_rm1_comb12_13.dat");
        GraphicsState st;
        TDrawing d(st);
        PlotSettings s;
        BuildPlot(p, kPlotInput, 400, c.vScale, s, d);
        EXPECT_EQ(s.PlotUnitIndex, 1);
        EXPECT_EQ(s.PlotXStep, 500);
        EXPECT_EQ(s.PlotXMin, 500);
        EXPECT_EQ(s.PlotXMax, 4500);
        EXPECT_EQ(s.PlotYStep, c.yStep);
        EXPECT_EQ(s.PlotYMin, c.yMin);
        EXPECT_EQ(s.PlotYMax, c.yMax);
        EXPECT_EQ(s.PlotVE, 400 / c.vScale);
        EXPECT_EQ(s.YDivisor, s.PlotVE);
        EXPECT_EQ(s.PlotXOrigin, 500);
        EXPECT_EQ(s.PlotYOrigin, c.yMin);
    }
}

struct Inventory {
    int lines = 0, solidCircles = 0, colors = 0, styles = 0;
    const THorizAxis* h = nullptr;
    const TVertAxis* v = nullptr;
};

Inventory Count(const TDrawing& d) {
    Inventory n;
    for (int i = 0; i < d.Count(); ++i) {
        const TGObject& o = d.Item(i);
        switch (o.Kind) {
            case kKindLine: ++n.lines; break;
            case kKindSolidCircle: ++n.solidCircles; break;
            case kKindColor: ++n.colors; break;
            case kKindLineStyle: ++n.styles; break;
            case kKindHorizAxis: n.h = dynamic_cast<const THorizAxis*>(&o); break;
            case kKindVertAxis: n.v = dynamic_cast<const TVertAxis*>(&o); break;
            default: break;
        }
    }
    return n;
}

TEST(Plots, ProfilePlotHasTheCurveInletsAndAxes) {
    Project p = Load("P10_sag_m2_rm1_comb12_13.dat");
    Design(p);
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotProfile, 400, 8, s, d);
    const Inventory n = Count(d);
    // 200 pieces, three lines per inlet and the sump inlet's symbol.
    const bool sump = (p.ProfileCase == 0 && p.SagCurve != 0) || p.ProfileCase == 3;
    EXPECT_EQ(n.lines, 200 + 3 * (p.InletCount + (sump ? 1 : 0)));
    EXPECT_EQ(n.solidCircles, 0);
    ASSERT_NE(n.h, nullptr);
    ASSERT_NE(n.v, nullptr);
    EXPECT_EQ(n.h->Title, "STATION (ft)");
    EXPECT_EQ(n.h->LabelStyle, 2);
    EXPECT_EQ(n.h->X, 500);
    EXPECT_EQ(n.h->X2, 4500);
    EXPECT_EQ(n.h->Y, 90 * 50);
    EXPECT_NEAR(n.h->LabelHeight, 10.0 / 72 * 400, 1e-9);
    EXPECT_NEAR(n.h->TitleHeight, 12.0 / 72 * 400, 1e-9);
    EXPECT_EQ(n.v->Title, "ELEVATION (ft)");
    EXPECT_EQ(n.v->Y2, 135 * 50);
    EXPECT_EQ(n.v->LabelAt(n.v->Y), "90");
    // The first piece starts at the first PI, exaggerated 50 times.
    const auto& first = dynamic_cast<const TLine&>(d.Item(1));
    EXPECT_EQ(first.X, 1000);
    EXPECT_NEAR(first.Y, 120 * 50, 1e-9);
    // Inlet symbols hang 0.125 inch below the profile.
    bool found = false;
    for (int i = 0; i < d.Count() && !found; ++i) {
        if (d.Item(i).Kind != kKindLine) continue;
        const auto& l = dynamic_cast<const TLine&>(d.Item(i));
        found = l.X == l.X2 && std::fabs((l.Y - l.Y2) - 0.125 * 400) < 1e-9;
    }
    EXPECT_TRUE(found);
}

TEST(Plots, SpreadPlotKeepsTheDesignSpreadInRange) {
    Project p = Load("P10_sag_m2_rm1_comb12_13.dat");
    Design(p);
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotSpread, 400, 2, s, d);
    EXPECT_EQ(s.SpreadStation[1], 1000);
    EXPECT_EQ(s.SpreadStation[201], 4200);
    for (int i = 1; i <= 201; ++i) {
        EXPECT_GE(s.SpreadValue[static_cast<std::size_t>(i)], 0);
        EXPECT_LE(s.SpreadValue[static_cast<std::size_t>(i)], p.DesignSpread);
    }
    // The spread axis starts at 0, not a step below the smallest spread.
    EXPECT_EQ(s.PlotYMin, 0);
    EXPECT_EQ(s.PlotYMax, 9);
    EXPECT_EQ(s.PlotYStep, 1);
    const Inventory n = Count(d);
    EXPECT_EQ(n.v->Title, "SPREAD (ft)");
    EXPECT_EQ(n.v->LabelAt(n.v->Y), "0");
    EXPECT_EQ(n.h->Y, 0);
    // The design-spread line spans the whole profile.
    const TLine* design = nullptr;
    for (int i = 0; i < d.Count(); ++i)
        if (d.Item(i).Kind == kKindLine) design = dynamic_cast<const TLine*>(&d.Item(i));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->X, 1000);
    EXPECT_EQ(design->X2, 4200);
    EXPECT_NEAR(design->Y, p.DesignSpread * 200, 1e-9);
}

TEST(Plots, MetricOutputScalesEverything) {
    Project p = Load("P15_sag_m1_metric_uo2.dat");
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotInput, 100, 2, s, d);
    EXPECT_EQ(s.PlotUnitIndex, 2);
    EXPECT_EQ(s.UnitFactor, 0.3048);
    const Inventory n = Count(d);
    EXPECT_EQ(n.h->Title, "STATION (m)");
    EXPECT_EQ(n.h->LabelStyle, 3);
    // The profile starts at the first PI, back in metres.
    const auto& first = dynamic_cast<const TLine&>(d.Item(1));
    EXPECT_NEAR(first.X, p.PIStation[1] * 0.3048, 1e-9);
    EXPECT_NEAR(first.Y, p.PIElevation[1] * 0.3048 * 50, 1e-6);
    EXPECT_EQ(n.h->LabelAt(1300), "13");  // station labels break every 100 units
}

TEST(Plots, FittedProfileShowsItsPoints) {
    Project p = Load("P17_sag_pm3_fitted_m1.dat");
    ASSERT_EQ(p.ProfileMethod, 3);
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotInput, 250, 5, s, d);
    const Inventory n = Count(d);
    EXPECT_EQ(n.solidCircles, p.PICount);
    for (int i = 0; i < d.Count(); ++i) {
        if (d.Item(i).Kind != kKindSolidCircle) continue;
        EXPECT_NEAR(dynamic_cast<const TCircle&>(d.Item(i)).Radius, 0.04 * 250, 1e-12);
    }
}

TEST(Plots, CurveFitPlot) {
    Project p = Load("P10_sag_m2_rm1_comb12_13.dat");
    const double st[] = {1000, 2000, 3000};
    const double el[] = {110, 100, 112};
    const double len[] = {0, 800, 0};
    TVCurve curve(3, st, el, len);
    GraphicsState gs;
    TDrawing d(gs);
    PlotSettings s;
    BuildCurveFitPlot(p, curve, 200, 5, s, d);
    EXPECT_EQ(s.PlotXMin, 800);
    EXPECT_EQ(s.PlotXMax, 3200);
    const Inventory n = Count(d);
    // 200 pieces and the dotted polygon of the two tangents.
    EXPECT_EQ(n.lines, 202);
    EXPECT_EQ(n.h->Title, "STATION (ft)");
    EXPECT_EQ(n.v->Title, "ELEVATION (ft)");
    EXPECT_EQ(d.CurrentStyle, kPenSolid);
}

TEST(Plots, BadScalesAndKindsAreRefused) {
    Project p = Load("P10_sag_m2_rm1_comb12_13.dat");
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    EXPECT_THROW(BuildPlot(p, kPlotInput, 0, 5, s, d), Error);
    EXPECT_THROW(BuildPlot(p, 4, 100, 5, s, d), Error);
    Project one = Load("P10_sag_m2_rm1_comb12_13.dat");
    one.PICount = 1;
    EXPECT_THROW(BuildPlot(one, kPlotInput, 100, 5, s, d), Error);
}

TEST(Plots, DefaultScalesFitTheExtentsIntoTheClientArea) {
    PlotSettings s;
    s.PlotXMin = 1000;
    s.PlotXMax = 3000;
    s.PlotYMin = 90;
    s.PlotYMax = 120;
    // 800 x 450 pixels at 96 per inch: 8.333 in by 4.6875 in.
    const PlotScales defaults = DefaultPlotScales(s, 800, 450, 96);
    EXPECT_DOUBLE_EQ(defaults.H, 240.0);
    EXPECT_DOUBLE_EQ(defaults.V, 6.4);
    // No client area yet: no scale.
    const PlotScales none = DefaultPlotScales(s, 0, 450, 96);
    EXPECT_EQ(none.H, 0.0);
    EXPECT_EQ(none.V, 0.0);
}

}  // namespace
}  // namespace vorla

namespace vorla {
namespace {

// On a crest the run leaves the crest station in both crest entries; the plot
// puts the profile ends back for its reach, yet each side's flow must still
// start at the crest, so the designed spread is never exceeded.
TEST(Plots, CrestSpreadStartsAtTheCrest) {
    Project p = Load("case4-crest-kinematic.dat");
    Design(p);
    ASSERT_EQ(p.ProfileCase, 4);
    const double crest = p.VertexStation[p.SagCurve];
    const std::int32_t rightCount = p.RightCount;
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotSpread, 200, 5, s, d);
    double nearCrest = 1e9;
    for (int i = 1; i <= 201; ++i) {
        const auto j = static_cast<std::size_t>(i);
        EXPECT_LE(s.SpreadValue[j], p.DesignSpread * 1.01) << s.SpreadStation[j];
        if (std::fabs(s.SpreadStation[j] - crest) < 30) nearCrest = std::min(nearCrest, s.SpreadValue[j]);
    }
    EXPECT_LT(nearCrest, 0.5 * p.DesignSpread);
    // The reach of the plot spans the profile; the designed project stays as
    // the run left it.
    EXPECT_EQ(s.SpreadStation[1], p.PIStation[1]);
    EXPECT_EQ(s.SpreadStation[201], p.PIStation[p.PICount]);
    EXPECT_EQ(p.VertexStation[p.FirstCrest], crest);
    EXPECT_EQ(p.VertexStation[p.SecondCrest], crest);
    EXPECT_EQ(p.RightCount, rightCount);
}

}  // namespace
}  // namespace vorla

namespace vorla {
namespace {

// Two crests and one sag design only the reach between the crests' high
// points (9+37.50 and 40+50.00 of a profile from 0 to 50+00): the spread line
// runs from the first crest to the second, nothing is drawn over the outer
// grades, and the design spread line still spans the whole profile.
TEST(Plots, TwoCrestSpreadLineRunsFromCrestToCrest) {
    Project p = Load("twocrest_outer_grades.dat");
    Design(p);
    ASSERT_EQ(p.ProfileCase, 0);
    const double crest1 = 937.5, crest2 = 4050;
    ASSERT_NEAR(p.VertexStation[p.FirstCrest], crest1, 1e-9);
    ASSERT_NEAR(p.VertexStation[p.SecondCrest], crest2, 1e-9);
    GraphicsState st;
    TDrawing d(st);
    PlotSettings s;
    BuildPlot(p, kPlotSpread, 500, 2, s, d);
    std::vector<const TLine*> spread;
    const TLine* design = nullptr;
    for (int i = 0; i < d.Count(); ++i) {
        if (d.Item(i).Kind != kKindLine) continue;
        const auto* l = dynamic_cast<const TLine*>(&d.Item(i));
        if (l->ByLayerColor())
            spread.push_back(l);
        else
            design = l;
    }
    ASSERT_FALSE(spread.empty());
    // No spread flows at a crest's high point.
    EXPECT_EQ(spread.front()->X, crest1);
    EXPECT_EQ(spread.front()->Y, 0);
    EXPECT_EQ(spread.back()->X2, crest2);
    EXPECT_EQ(spread.back()->Y2, 0);
    // Samples every 25 ft: 9+50.00 to 40+25.00 lie between the crests (124),
    // joined to each other and to the two crests' points; a sample at a
    // crest's high point is that point, drawn once.
    EXPECT_EQ(spread.size(), 125u);
    for (std::size_t i = 0; i < spread.size(); ++i) {
        const TLine& l = *spread[i];
        EXPECT_GE(l.X, crest1);
        EXPECT_LE(l.X2, crest2);
        EXPECT_LT(l.X, l.X2);
        if (i > 0) {
            EXPECT_EQ(l.X, spread[i - 1]->X2);
        }
        EXPECT_LE(l.Y2, p.DesignSpread * 1.01 * 250);
    }
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->X, 0);
    EXPECT_EQ(design->X2, 5000);
    EXPECT_NEAR(design->Y, p.DesignSpread * 250, 1e-9);
}

}  // namespace
}  // namespace vorla
