// What every vehicle panel shares: the one panel of a kind a scene records, and the get-out button that waits
// for the getting-in clip however often the ride is opened and closed during the wait.
#include "engine/scene/Scene.h"
#include "tests/ui/controls/ControlsFixture.h"
#include "ui/controls/panels/TankControlPanel.h"
#include "vehicles/mech/MechControlPanel.h"

namespace ControlsTest {
namespace {

class PanelRecordAndGetOutTest : public ControlsFixture {
protected:
    Game::TankControlPanel* AddTankPanel(const char* name) {
        auto* panel = w.Create(name, canvas)->AddComponent<Game::TankControlPanel>();
        panel->GetInAnimationLength = 1.f;
        return panel;
    }
    void Seconds(float s) { w.Step(static_cast<int>(s * 60.f)); }
};

TEST_F(PanelRecordAndGetOutTest, TheNewestPanelIsRecordedAndOnlyItsOwnEndClearsTheRecord) {
    Game::TankControlPanel* older = AddTankPanel("Older");
    Game::TankControlPanel* newer = AddTankPanel("Newer");
    EXPECT_EQ(&Game::TankControlPanel::Instance(), newer);
    EXPECT_EQ(Game::Mech::MechControlPanel::Registered(), nullptr) << "each kind keeps its own record";

    w.scene().Destroy(&older->gameObject());
    w.Step();
    EXPECT_EQ(Game::TankControlPanel::Registered(), newer) << "the older panel's end leaves the newer one";

    w.scene().Destroy(&newer->gameObject());
    w.Step();
    EXPECT_EQ(Game::TankControlPanel::Registered(), nullptr);
}

TEST_F(PanelRecordAndGetOutTest, OpeningAgainRestartsTheWaitAndClosingCancelsIt) {
    Game::TankControlPanel* panel = AddTankPanel("Tank");
    Engine::SceneObject* getOut = w.Create("GetOut", canvas);
    panel->GetOutButton = getOut;

    panel->OnOpen();
    Seconds(0.75f);
    panel->OnOpen();
    Seconds(0.5f);
    EXPECT_FALSE(panel->GetOutButtonShown()) << "the first wait no longer counts";
    Seconds(0.6f);
    EXPECT_TRUE(panel->GetOutButtonShown());

    panel->OnOpen();
    Seconds(0.5f);
    panel->OnClose();
    Seconds(1.f);
    EXPECT_FALSE(panel->GetOutButtonShown()) << "a closed ride shows no get-out button";
}

} // namespace
} // namespace ControlsTest
