/*
 * Checks two layers of input handling: the sample filters on their own, then the manager that
 * reads controls through a preset. The manager tests drive one path: a control is set in the
 * engine's current input state, GameUpdate lets the preset read it, and GetInput hands out the
 * slot. Nothing reaches a slot before GameUpdate, so each test sets its controls first. The
 * InputLayer fixture owns the state that the engine's static input calls act on.
 */
#include "engine/input/Input.h"
#include "camera/input/InputManager.h"
#include "camera/input/ThirdPersonInput.h"
#include "engine/input/InputState.h"
#include "tests/camera/CameraTestSupport.h"

namespace Game::Testing {
namespace {

TEST(InputFilterTest, PlainMeanCoversNineOfTenSamples) {
    InputFilter f(10, 1);
    // Both axes have different signs and sizes, so a swapped or shared component would show.
    const Engine::Vector2 c(2, -4);
    for (int k = 1; k <= 12; ++k) {
        f.AddSample(c);
        // The divisor is 9 from the start, not the number of samples so far: after three samples
        // of 2 the value is 2 * 3 / 9 = 0.667.
        const float factor = k < 9 ? k / 9.f : 1.f;
        EXPECT_NEAR(f.GetValue().x, c.x * factor, 1e-5f) << k;
        EXPECT_NEAR(f.GetValue().y, c.y * factor, 1e-5f) << k;
    }
}

TEST(InputFilterTest, WeightedImpulseDecaysAndLeaves) {
    PositionFilter f(10, 0.6f);
    f.AddSample({1, 0, 0});
    float last = f.GetValue().x;
    for (int k = 2; k <= 9; ++k) {
        f.AddSample({0, 0, 0});
        // Every further zero sample moves the impulse one slot older, which multiplies its weight
        // by 0.6; the divisor stays the same, so the ratio of neighbouring values is the weight
        // itself.
        EXPECT_NEAR(f.GetValue().x / last, 0.6f, 1e-5f) << k;
        last = f.GetValue().x;
    }
    f.AddSample({0, 0, 0});
    EXPECT_EQ(f.GetValue().x, 0.f); // the 10th sample: the impulse sits in the unweighted slot
}

TEST(InputFilterTest, ResetFillsSamplesAndTinyFiltersReadTheSample) {
    PositionFilter f(10, 1);
    f.Reset({3, 3, 3});
    // Reset fills the samples but leaves the value at zero; the 3s only show once the next sample
    // makes the filter compute again.
    EXPECT_EQ(f.GetValue(), Engine::Vector3(0));
    f.AddSample({3, 3, 3});
    EXPECT_FLOAT_EQ(f.GetValue().y, 3);
    // With one slot left out of the mean, these sizes would have nothing to average, so the sample
    // itself must come back.
    for (int n : {0, 1}) {
        InputFilter tiny(n, 1);
        tiny.AddSample({5, 6});
        EXPECT_EQ(tiny.GetValue(), Engine::Vector2(5, 6));
    }
}

class InputLayer : public CameraWorld {
protected:
    void SetUp() override {
        CameraWorld::SetUp();
        Engine::Input::SetCurrent(&state);
        auto* o = w.Create("CameraInput");
        preset = o->AddComponent<ThirdPersonInput>();
        manager = o->AddComponent<InputManager>();
    }
    void TearDown() override {
        // The state is a member of the fixture, so the engine must let go of its address before
        // the fixture is destroyed.
        Engine::Input::SetCurrent(nullptr);
        CameraWorld::TearDown();
    }
    Engine::InputState state;
    ThirdPersonInput* preset = nullptr;
    InputManager* manager = nullptr;
};

TEST_F(InputLayer, PresetFillsSlotsFromControls) {
    EXPECT_EQ(InputManager::Instance(), manager);
    EXPECT_EQ(manager->GetInputPresetCurrent(), preset);
    EXPECT_FALSE(manager->GetInput<bool>(InputType::Jump, false)); // nothing read yet
    Engine::Input::SetAxis("Horizontal_R", 0.5f);
    Engine::Input::SetAxis("Horizontal", 1);
    Engine::Input::Press("Jab");
    Engine::Input::Press("Jump");
    manager->GameUpdate();
    EXPECT_TRUE(manager->IsValid);
    // Exactly 0.5 after a single update: this stick is not smoothed, unlike Move below.
    EXPECT_EQ(manager->GetInput<Engine::Vector2>(InputType::Rotate, {}), Engine::Vector2(0.5f, 0));
    EXPECT_TRUE(manager->GetInput<bool>(InputType::MeleeArm, false));
    EXPECT_TRUE(manager->GetInput<bool>(InputType::Jump, false));
    // The fallback is true, so a false can only come from the slot.
    EXPECT_FALSE(manager->GetInput<bool>(InputType::Fire, true)); // valid, released
    // The stick goes through the 0.6 pad filter: one sample of ten weighs 1 / (1 + 0.6 + ... + 0.6^8).
    float sum = 0, w6 = 1;
    for (int i = 0; i < 9; ++i)
        sum += w6, w6 *= 0.6f;
    EXPECT_NEAR(manager->GetInput<Engine::Vector2>(InputType::Move, {}).x, 1 / sum, 1e-5f);
    for (InputType unset : {InputType::Pan, InputType::Zoom, InputType::Die, InputType::WaypointPos})
        EXPECT_FALSE(manager->GetInput(unset).Valid);
    // The slot holds a vector; asking for another type throws instead of giving the fallback.
    EXPECT_THROW(manager->GetInput<bool>(InputType::Rotate, false), std::logic_error);
}

TEST_F(InputLayer, DisabledGroupStopsValuesAndResetClearsThem) {
    Engine::Input::Press("Jump");
    Engine::Input::SetAxis("Vertical_R", 1);
    manager->EnableInputGroup(InputGroup::Character, false);
    manager->GameUpdate();
    // The group's slots are addressed by number, so this range depends on the order of InputType.
    for (int i = 6; i <= 17; ++i)
        EXPECT_FALSE(manager->GetInput(static_cast<InputType>(i)).Valid) << i;
    EXPECT_TRUE(manager->GetInput(InputType::Rotate).Valid);
    EXPECT_TRUE(manager->GetInput(InputType::Move).Valid);
    manager->EnableInputGroup(InputGroup::None, true); // no slot
    manager->GameUpdate();
    EXPECT_FALSE(manager->GetInput(InputType::Jump).Valid);
    manager->EnableInputGroup(InputGroup::Character, true);
    manager->GameUpdate();
    EXPECT_TRUE(manager->GetInput<bool>(InputType::Jump, false));
    // The button is up from here on, so a true read at the end can only be left over from the
    // earlier update.
    Engine::Input::Release("Jump");
    preset->ResetInputArray = false;
    manager->EnableInputGroup(InputGroup::Character, false);
    manager->GameUpdate(); // without the reset, the old values stay
    EXPECT_TRUE(manager->GetInput<bool>(InputType::Jump, false));
}

TEST_F(InputLayer, UnknownPresetKeepsThePrevious) {
    // No preset of this kind is on the object, so neither the pointer nor the InputPreset field
    // may move.
    manager->SetInputPreset(InputPreset::RTS);
    EXPECT_EQ(manager->GetInputPresetCurrent(), preset);
    EXPECT_EQ(manager->InputPreset, InputPreset::ThirdPerson);
}

TEST(InputManagerInstance, MadeOnFirstUseUnderTheCameraRoot) {
    Engine::Testing::World w;
    RegisterCameraConfigTypes();
    InputManager* m = InputManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "CameraInput");
    EXPECT_NE(w.scene().Find("GameCamera/CameraInput"), nullptr);
    EXPECT_EQ(InputManager::Instance(), m);
    // A manager made this way must already have a preset that reads, with no setup by the caller.
    m->GameUpdate();
    EXPECT_TRUE(m->GetInput(InputType::Rotate).Valid);
}

} // namespace
} // namespace Game::Testing
