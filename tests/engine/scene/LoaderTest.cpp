#include <gtest/gtest.h>

#include "Recorder.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

struct LoaderTest : ::testing::Test {
    void SetUp() override { ComponentType::Register<Recorder>(); }
    World w;
};

Json Doc(const char* text) { return Json::parse(text); }

} // namespace

TEST_F(LoaderTest, BuildsObjectsComponentsFieldsAndPathReferences) {
    auto roots = w.Load(Doc(R"({"objects": [
        {"name": "A", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "TestRecorder", "label": "a", "value": 2.5, "target": "B/Leaf", "list": [4, 5]}]},
        {"name": "B", "active": false, "children": [{"name": "Leaf", "layer": "Water"}]}
    ]})"));
    ASSERT_EQ(roots.size(), 2u);
    SceneObject* a = roots[0];
    auto* r = a->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "a");
    EXPECT_FLOAT_EQ(r->value, 2.5f);
    EXPECT_EQ(r->list, (std::vector<int>{4, 5}));
    ASSERT_TRUE(r->target);
    EXPECT_EQ(r->target->name(), "Leaf");
    EXPECT_EQ(r->target->layer(), 4);
    EXPECT_FALSE(roots[1]->activeSelf());
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_NEAR(a->transform().forward().x, 1.f, 1e-5f);
    EXPECT_TRUE(r->created());
}

TEST_F(LoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* doc;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "object 'A': unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "TestRecorder", "bogus": 1}]}]}]})",
         "object 'A/B': component 'TestRecorder' has no field 'bogus'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestRecorder", "value": "high"}]}]})",
         "object 'A': component 'TestRecorder' field 'value'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestRecorder", "target": "Missing"}]}]})",
         "no object at path 'Missing'"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "object 'A': unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "layer": "NoSuchLayer"}]})", "unknown layer"},
        {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "object 'A': pose"},
        {R"({"things": []})", "a scene needs an \"objects\" array"},
    };
    for (const Case& c : cases) {
        try {
            w.Load(Doc(c.doc), "scenes/bad.json");
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("scenes/bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
    EXPECT_EQ(w.scene().objectCount(), 0u); // a failed load leaves nothing behind
}

TEST_F(LoaderTest, TemplateInstancesWithOverrides) {
    w.templates().Add("test/Box", [](SceneObject& root) {
        auto* r = root.AddComponent<Recorder>();
        r->label = "box";
        root.transform();
    });
    auto roots = w.Load(Doc(R"({"objects": [
        {"template": "test/Box", "name": "Crate", "position": [0, 1, 0],
         "overrides": [{"path": "", "type": "TestRecorder", "value": 9}]}
    ]})"));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Crate");
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<Recorder>()->value, 9.f);
    EXPECT_EQ(roots[0]->GetComponent<Recorder>()->label, "box");
}

namespace {
struct Typed : Component {
    VANTAGE_COMPONENT("TestTyped")
public:
    int type = 0;
    template <class B>
    static void Describe(B& t) {
        t.Field("type", &Typed::type);
    }
};
} // namespace

TEST_F(LoaderTest, AFieldNamedTypeIsAuthoredUnderTheComponentKey) {
    ComponentType::Register<Typed>();
    auto roots = w.Load(Doc(R"({"objects": [{"name": "A", "components": [{"component": "TestTyped", "type": 3}]}]})"));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Typed>()->type, 3);
}
