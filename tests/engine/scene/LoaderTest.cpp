/*
 * Feeds JSON text to the scene loader and the template library, then checks the objects they build
 * or the ContentError text they give for bad input. The fixture registers Recorder so that
 * documents can name it as a component type, and gives each test a fresh World. The error tables
 * load case after case into that one World, and the object count at the end shows whether a failed
 * load left anything in the scene.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

struct LoaderTest : ::testing::Test {
    // Runs before each test, so in a single run of the program Register is called several times
    // for the same type and has to accept that.
    void SetUp() override { ComponentType::Register<Recorder>(); }
    World w;
};

Json Doc(const char* text) { return Json::parse(text); }

} // namespace

TEST_F(LoaderTest, BuildsObjectsComponentsFieldsAndPathReferences) {
    // A's target names B/Leaf, which comes later in the document and sits under an inactive
    // parent. The reference can therefore be resolved only once the objects exist, and the lookup
    // must not skip inactive ones.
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
    // A yaw of 90 degrees turns forward from +z to +x, so its x is 1 up to rounding.
    EXPECT_NEAR(a->transform().forward().x, 1.f, 1e-5f);
    EXPECT_TRUE(r->created());
}

TEST_F(LoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* doc;
        const char* expected;
    };
    // Each document holds one fault, and expected is only a fragment of the message, so the
    // wording around it may change. Nested objects are named by path, as in 'A/B'.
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
        // ADD_FAILURE records the miss without leaving the loop, so the remaining cases still run.
        // Only ContentError is caught; an exception of another type would end the test as a
        // failure.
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

namespace {
// A chain of `depth` objects, each the only child of the one before.
std::string ChildChain(int depth) {
    // Opens depth objects and then closes them in a second loop, so building the text needs no
    // recursion. A depth of 1 gives {"objects": [{"name": "N", "children": []}]}.
    std::string doc = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) doc += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) doc += "]}";
    return doc + "]}";
}
// A depth of 2 gives [[]].
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
} // namespace

TEST_F(LoaderTest, WrongTypesRangesAndDeepNestingAreErrorsNamingFileAndObject) {
    struct Case {
        std::string doc;
        const char* expected;
    };
    // Left open inside the component: each case that uses it adds one field and then closes the
    // component, its list, the object, the objects array and the document with }]}]}.
    const std::string recorder = R"({"objects": [{"name": "A", "components": [{"type": "TestRecorder", )";
    // Objects without a usable name are reported by index, so the second child of P is 'P/[1]'.
    // The numbers sit just outside what the field can hold: 4294967296 is 2^32, which would turn
    // into layer 0 if cut to 32 bits before the check, and 2147483648 is one more than the largest
    // int. The last two cases go far past the 128 levels allowed, one inside a field and one
    // through children, and must end in an error rather than exhaust the stack.
    const Case cases[] = {
        {R"({"objects": [{"name": 5}]})", "object '[0]': 'name' must be a string"},
        {R"({"objects": [{"name": "P", "children": [{"name": "Q"}, {"name": []}]}]})", "object 'P/[1]': 'name'"},
        {R"({"objects": [{"name": "A", "tag": 1}]})", "object 'A': 'tag' must be a string"},
        {R"({"objects": [{"name": "A", "active": "yes"}]})", "object 'A': 'active' must be true or false"},
        {R"({"objects": [{"name": "A", "static": 0}]})", "object 'A': 'static' must be true or false"},
        {R"({"objects": [{"name": "A", "layer": 4294967296}]})", "object 'A': unknown layer"},
        {R"({"objects": [{"name": "A", "layer": -1}]})", "object 'A': unknown layer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestRecorder", "enabled": 1}]}]})",
         "object 'A': 'enabled' must be true or false"},
        {R"({"objects": [{"name": "A", "template": 3}]})", "object 'A': 'template' must be a string"},
        // Beyond float range: an infinite pose once broke the physics query tree.
        {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         "object 'A': pose: 'position': element 1: number 1e+39 is beyond the range of a float"},
        {R"({"objects": [{"name": "A", "scale": [1, 1, -5e300]}]})", "object 'A': pose: 'scale': element 2"},
        {R"({"objects": [{"name": "A", "rotation": [0, 0, 0, 0]}]})", "object 'A': pose: 'rotation'"},
        {recorder + R"("value": 1e39}]}]})", "field 'value': number 1e+39 is beyond the range of a float"},
        {recorder + R"("list": [1, 2147483648]}]}]})", "field 'list': number 2147483648 is beyond the range"},
        {recorder + R"("list": [-1e19]}]}]})", "field 'list': number -1e+19 is beyond the range"},
        {recorder + R"("list": [1.5]}]}]})", "field 'list': expected a whole number, got 1.5"},
        {recorder + R"("list": )" + NestedArrays(5000) + "}]}]}", "JSON nested deeper than 128 levels"},
        {ChildChain(3000), "JSON nested deeper than 128 levels at objects[0].children[0].children[0]"},
    };
    for (const Case& c : cases) {
        // The deeply nested documents run to thousands of characters, so only the start is shown.
        SCOPED_TRACE(c.doc.substr(0, 120));
        try {
            w.Load(Json::parse(c.doc), "scenes/bad.json");
            ADD_FAILURE() << "no error for " << c.doc.substr(0, 200);
        } catch (const ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("scenes/bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
    EXPECT_EQ(w.scene().objectCount(), 0u);
}

// The accepting side of the range checks: 3.4e38 is just below the largest float, about 3.403e38,
// and the first two list entries are the largest and smallest int. 4.0 is a whole number despite
// its decimal point, so it loads as 4 where 1.5 is refused.
TEST_F(LoaderTest, NumbersWithinTheirFieldsRangeStillLoad) {
    auto roots = w.Load(Doc(R"({"objects": [{"name": "A", "layer": 31, "position": [3.4e38, -3.4e38, 0],
        "components": [{"type": "TestRecorder", "value": -3.4e38, "list": [2147483647, -2147483648, 4.0]}]}]})"));
    ASSERT_EQ(roots.size(), 1u);
    auto* r = roots[0]->GetComponent<Recorder>();
    EXPECT_EQ(r->list, (std::vector<int>{2147483647, -2147483648, 4}));
    EXPECT_FLOAT_EQ(r->value, -3.4e38f);
    EXPECT_EQ(roots[0]->layer(), 31);
}

TEST_F(LoaderTest, ATemplateThatContainsItselfIsAnErrorNotAnEndlessLoad) {
    // The callback stands in for reading files: it answers A for A's path and B for any other.
    // Loading A asks for B, which asks for A again while A is still unfinished, and the error
    // spells out that chain.
    TemplateLibrary templates(w.clock(), [](const std::string& path) {
        if (path == "templates/loop/A.json") return Json::parse(R"({"name": "A", "children": [{"template": "loop/B"}]})");
        return Json::parse(R"({"name": "B", "children": [{"template": "loop/A"}]})");
    });
    try {
        templates.Load("loop/A");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("template 'loop/A' contains itself (loop/A -> loop/B -> loop/A)"),
                  std::string::npos)
            << e.what();
    }
    // The failed template must not stay registered, or a later lookup would find a half-built one.
    EXPECT_FALSE(templates.Has("loop/A"));
}

TEST_F(LoaderTest, TemplateInstancesWithOverrides) {
    w.templates().Add("test/Box", [](SceneObject& root) {
        auto* r = root.AddComponent<Recorder>();
        r->label = "box";
        root.transform();
    });
    // The instance's own name replaces the template's, and the override changes value alone, so
    // label still reads "box" from the template.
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
// Its field has the same name as the key that normally gives a component's type.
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
    // With the type given under "component", the "type" key is free to be read as the field, here
    // 3.
    auto roots = w.Load(Doc(R"({"objects": [{"name": "A", "components": [{"component": "TestTyped", "type": 3}]}]})"));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Typed>()->type, 3);
}
