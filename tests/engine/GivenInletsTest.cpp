#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GivenInlets.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"

namespace vorla {
namespace {

TEST(GivenInlets, SagWithDischargesAtEachInletMatchesTheReference) {
    test::ExpectReferenceResults("P10_sag_m2_rm1_comb12_13", kRunPavement, false);
}

}  // namespace
}  // namespace vorla
