/*
 * Builds small scene trees in a fresh World per test and checks helpers that walk them: copying
 * local transforms from one tree to another, emptying a parent, and a copying tool steered by its
 * public fields. Source objects get values unlike those of a new object, so a copied target can be
 * told from an untouched one. Destruction has two stages, so that test looks both before and after
 * Step.
 */
#include <gtest/gtest.h>

#include "core/utils/ExtensionMethods.h"
#include "core/utils/GameUtils.h"
#include "core/utils/TransformTweaker.h"
#include "tests/support/Harness.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

TEST(GameUtils, CopyTransformsPairsByIndexThenByNameAndSkipsMissingChildren) {
    Engine::Testing::World w;
    SceneObject* model = w.Create("Model");
    SceneObject* wheel = w.Create("Wheel", model);
    SceneObject* door = w.Create("Door", model);
    SceneObject* hood = w.Create("Hood", model);
    SceneObject* bolt = w.Create("Bolt", door);
    wheel->transform().SetLocalPosition({1, 0, 0});
    door->transform().SetLocalPosition({2, 0, 0});
    hood->transform().SetLocalPosition({3, 0, 0});
    bolt->transform().SetLocalScale(Vector3(0.5f));
    model->transform().SetLocalPosition({0, 9, 0});

    SceneObject* car = w.Create("Car");
    SceneObject* cWheel = w.Create("Wheel", car);
    SceneObject* cExtra = w.Create("Spoiler", car);
    // Door is child 1 of the model but child 2 here, where Spoiler takes index 1, so this pair can
    // only be found by name. Hood has no partner under car and is passed over.
    SceneObject* cDoor = w.Create("Door", car); // stands at another index
    SceneObject* cBolt = w.Create("Bolt", cDoor);

    Game::GameUtils::CopyTransforms(model->transform(), car->transform());
    EXPECT_EQ(car->transform().localPosition(), Vector3(0, 9, 0));
    EXPECT_EQ(cWheel->transform().localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(cDoor->transform().localPosition(), Vector3(2, 0, 0));
    // The scale arrives only if the copy also descends into the Door pair that was matched by
    // name.
    EXPECT_EQ(cBolt->transform().localScale(), Vector3(0.5f));
    EXPECT_EQ(cExtra->transform().localPosition(), Vector3(0.f)); // no counterpart: untouched
}

TEST(ExtensionMethods, DestroyChildrensEmptiesTheParentAtOnce) {
    Engine::Testing::World w;
    SceneObject* list = w.Create("List");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<SceneObject> first = w.Create("a", list);
    w.Create("b", list);
    w.Create("c", list);
    Game::ExtensionMethods::DestroyChildrens(list->transform());
    EXPECT_EQ(list->transform().childCount(), 0);
    EXPECT_TRUE(first); // gone at the end of the frame
    w.Step();
    EXPECT_FALSE(first);
}

TEST(TransformTweaker, CheckedSettingsAndALimitOnDescents) {
    Engine::Testing::World w;
    SceneObject* target = w.Create("T");
    SceneObject* tA = w.Create("A", target);
    SceneObject* tB = w.Create("B", tA);
    SceneObject* changeable = w.Create("C");
    SceneObject* cA = w.Create("A", changeable);
    SceneObject* cB = w.Create("B", cA);
    for (SceneObject* o : {target, tA, tB})
        o->transform().SetLocalPosition({1, 2, 3});

    auto* tool = w.Create("Tool")->AddComponent<Game::TransformTweaker>();
    tool->Tweak();
    EXPECT_TRUE(w.log.Contains("Not set target transform or changable transform", Engine::LogLevel::Warning));
    tool->TargetTransform = target;
    tool->ChangeableTransform = changeable;
    tool->Tweak();
    EXPECT_TRUE(w.log.Contains("At least one option should be selected in 'what to copy'",
                               Engine::LogLevel::Warning));

    tool->copyPosition = true;
    tool->copyLocalValue = true;
    tool->recursive = true;
    tool->howDeep = 0; // the root pair, then one descent
    tool->Tweak();
    EXPECT_EQ(changeable->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(cA->transform().localPosition(), Vector3(1, 2, 3));
    // B lies two levels down: the root and A are copied, counterDepth reaches 1, and the limit of
    // 0 ends the walk before B.
    EXPECT_EQ(cB->transform().localPosition(), Vector3(0.f));
    EXPECT_EQ(tool->counterDepth, 1);
}

} // namespace
