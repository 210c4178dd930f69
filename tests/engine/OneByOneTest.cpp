#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/OneByOne.h"
#include "engine/RunDesign.h"
#include "engine/ScriptedAsker.h"
#include "InteractiveTestSupport.h"
#include "model/Error.h"

namespace vorla {
namespace {

TEST(OneByOne, SagAnsweredFromAFileMatchesTheReference) {
    test::ExpectReferenceResults("P25_sag_m3_answers", kRunPavement, true);
}

}  // namespace
}  // namespace vorla
