// A surveyed profile far down a route designs like the same profile near its
// start: the fitted curves do not lose digits in large stations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "model/Project.h"
#include "model/ProjectFile.h"

namespace vorla {
namespace {

std::unique_ptr<Project> DesignShifted(double shift) {
    auto p = std::make_unique<Project>();
    ReadProjectFile(std::string(VORLA_TEST_DATA) + "/reference/P17_sag_pm3_fitted_m1.dat", *p);
    for (int i = 1; i <= p->PICount; ++i) p->PIStation[i] += shift;
    for (int j = 1; j <= p->DrainCount; ++j) p->DrainStation[j] += shift;
    for (int k = 1; k <= p->SuperCount; ++k) p->SuperStation[k] += shift;
    ConvertForRun(*p);
    ScriptedAsker asker(nlohmann::json::array());
    RunDesign(*p, kRunPavement, asker);
    EXPECT_EQ(p->RunError, 0);
    return p;
}

TEST(FittedProfile, MovingTheProjectMovesItsInletsByTheSameDistance) {
    const auto near = DesignShifted(0);
    ASSERT_EQ(near->ProfileMethod, 3);
    ASSERT_GT(near->InletCount, 0);
    for (const double shift : {150000.0, 500000.0, 5280.0 * 100}) {
        const auto far = DesignShifted(shift);
        ASSERT_EQ(far->InletCount, near->InletCount) << shift;
        for (int k = 1; k <= near->InletCount; ++k)
            EXPECT_NEAR(far->InletStation[k] - shift, near->InletStation[k], 0.01) << shift << " inlet " << k;
        EXPECT_NEAR(far->SumpQ, near->SumpQ, 1e-6) << shift;
    }
}

}  // namespace
}  // namespace vorla
