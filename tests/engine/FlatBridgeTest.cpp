#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FlatBridge.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"

namespace vorla {
namespace {

TEST(FlatBridge, SagWithScuppersMatchesTheReference) {
    test::ExpectReferenceResults("P19_flat_sag_m1_scupper7", kRunFlatBridge, false);
}

}  // namespace
}  // namespace vorla
