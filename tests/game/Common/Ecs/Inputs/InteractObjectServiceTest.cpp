/*
 * Checks the layer mask that InteractObjectService works out from the process-wide physics layer
 * names and collision matrix. A table of settings is applied row by row, each row to a fresh
 * service, and a second test shows that a service keeps the first mask it returned. Because the
 * settings are shared by the whole process, they are reset around each test and again before each
 * row.
 */
#include "Common/Ecs/Inputs/InteractObjectService.h"

#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Common::Ecs::Inputs::InteractObjectService;
using engine::physics::Physics;

// Bit(8) is 256, so ~Bit(8) is -257, every bit but that one. Layer 31 lands on the sign bit, which
// is why the masks are compared as int.
constexpr int Bit(int layer) { return 1 << layer; }

class InteractObjectServiceTest : public testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    void TearDown() override { Physics::Reset(); }
};

TEST_F(InteractObjectServiceTest, TheMaskIsWhatMeetsDefaultWithoutIgnoreRaycast) {
    struct Case {
        const char* Name;
        std::function<void()> Settings;
        int Expected;
    };
    const std::vector<Case> cases{
        {"the default matrix", [] {}, ~Bit(Physics::IgnoreRaycastLayer)},
        {"a layer that does not meet Default",
         [] { Physics::IgnoreLayerCollision(Physics::DefaultLayer, 8); },
         ~(Bit(Physics::IgnoreRaycastLayer) | Bit(8))},
        {"the top layer", [] { Physics::IgnoreLayerCollision(31, Physics::DefaultLayer); },
         ~(Bit(Physics::IgnoreRaycastLayer) | Bit(31))},
        {"Default that does not meet itself",
         [] { Physics::IgnoreLayerCollision(Physics::DefaultLayer, Physics::DefaultLayer); },
         ~(Bit(Physics::IgnoreRaycastLayer) | Bit(Physics::DefaultLayer))},
        {"\"Ignore Raycast\" moved to another layer",
         [] {
             // The mask follows the layer's name, not its fixed index: the old index is let back
             // in and layer 9 drops out.
             Physics::SetLayerName(Physics::IgnoreRaycastLayer, "Water");
             Physics::SetLayerName(9, "Ignore Raycast");
         },
         ~Bit(9)},
        {"a matrix that keeps other layers apart only",
         [] { Physics::IgnoreLayerCollision(8, 9); }, ~Bit(Physics::IgnoreRaycastLayer)},
        {"no layer named Default", [] { Physics::SetLayerName(Physics::DefaultLayer, "Ground"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Physics::Reset();
        c.Settings();
        // Built after the settings are in place and anew for each row, since a reused service
        // would repeat the previous row's mask.
        InteractObjectService service;
        EXPECT_EQ(service.GetInteractRaycastLayerMask(), c.Expected);
    }
}

TEST_F(InteractObjectServiceTest, TheFirstAnswerIsKeptWhenTheMatrixChangesLater) {
    InteractObjectService service;
    const int first = service.GetInteractRaycastLayerMask();
    Physics::IgnoreLayerCollision(Physics::DefaultLayer, 8);
    EXPECT_EQ(service.GetInteractRaycastLayerMask(), first);
    // A new service sees the changed matrix, so the kept mask belongs to the instance and is not
    // shared between services.
    EXPECT_NE(InteractObjectService().GetInteractRaycastLayerMask(), first);
}

} // namespace
