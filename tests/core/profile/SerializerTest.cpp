/*
 * Checks how values are written to JSON and read back: the exact text, the type recovered from it,
 * and the error raised when either direction fails. The small structs and enums are sample types;
 * they describe their fields through SerialFields and are named in the text by kSerialTag. The
 * fixture registers them once before its first test, since a "$type" tag can only be resolved to a
 * type already known. Most tests then build a Value, compare its text with a literal and read that
 * text back. Lenient reads turn well-formed JSON that does not fit into an empty value, while
 * strict reads throw with a reason.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/profile/ZarvoSerializier.h"

namespace {

using namespace Game::GlobalComponent;

enum class Colour { Red = 0, Green = 1, Blue = 2 };
// The values are separate bits, so a combination such as 5 (A plus C) splits into names in just
// one way.
enum class Flags { None = 0, A = 1, B = 2, C = 4 };

struct Loadout {
    // Stored text names the type by this string, and the tests spell it out in their literals, so
    // changing it makes text already written unreadable.
    static constexpr const char* kSerialTag = "Game.Shop.Loadout";
    int Weapon = 0;
    std::vector<std::string> Items;
    Colour Paint = Colour::Red;
    // The order of the Field calls is the order of the members in the text: Weapon, Items, Paint.
    // Reordering them changes the output that the tests compare literally.
    template <class S> static void SerialFields(S& s) {
        s.Field("Weapon", &Loadout::Weapon);
        s.Field("Items", &Loadout::Items);
        s.Field("Paint", &Loadout::Paint);
    }
};

struct Task {
    static constexpr const char* kSerialTag = "Game.Qwest.Task";
    // Besides giving a virtual destructor, this makes Task polymorphic, which the
    // dynamic_pointer_cast to KillTask in the tests requires.
    virtual ~Task() = default;
    std::string Name;
    template <class S> static void SerialFields(S& s) { s.Field("Name", &Task::Name); }
};

struct KillTask : Task {
    static constexpr const char* kSerialTag = "Game.Qwest.KillTask";
    using SerialBase = Task;
    int Count = 0;
    // Its own field comes first and the base's after it, so a KillTask is written as Count, then
    // Name, then "$type".
    template <class S> static void SerialFields(S& s) {
        s.Field("Count", &KillTask::Count);
        s.template Base<Task>();
    }
};

struct Point {
    static constexpr const char* kSerialTag = "Game.Road.Point";
    float X = 0;
    // Links own their targets. Points that link in a circle keep each other alive until one of the
    // lists is cleared by hand, which is why the tests that build cycles end by clearing them.
    std::vector<std::shared_ptr<Point>> Links;
    template <class S> static void SerialFields(S& s) {
        s.Field("X", &Point::X);
        s.Field("Links", &Point::Links);
    }
};

// Registered but not derived from Task, so its tag is known and yet does not fit where a Task is
// declared. That separates a misfit from an unknown type.
struct Unrelated {
    static constexpr const char* kSerialTag = "Game.Unrelated";
    int Y = 0;
    template <class S> static void SerialFields(S& s) { s.Field("Y", &Unrelated::Y); }
};

class Serializer : public ::testing::Test {
protected:
    // GoogleTest runs it once, before the suite's first test, so a test run alone through a filter
    // finds the same types as a full run.
    static void SetUpTestSuite() {
        RegisterEnum<Colour>("Game.Colour",
                             std::vector<std::pair<Colour, const char*>>{
                                 {Colour::Red, "Red"}, {Colour::Green, "Green"}, {Colour::Blue, "Blue"}});
        // The final true marks the enumeration as combinable: a value without a name of its own is
        // written as the names of its bits, joined by commas. Colour is registered without it.
        RegisterEnum<Flags>("Game.Flags",
                            std::vector<std::pair<Flags, const char*>>{
                                {Flags::None, "None"}, {Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"}},
                            true);
        // The results are dropped; the calls matter for making each type known, containers
        // included. Without them, text with a tag such as "map<int,int>" could be read before
        // anything had introduced that type.
        TypeOf<Loadout>();
        TypeOf<KillTask>();
        TypeOf<Point>();
        TypeOf<Unrelated>();
        TypeOf<std::map<int32_t, int32_t>>();
        TypeOf<std::map<std::string, int32_t>>();
        TypeOf<std::vector<Value>>();
        TypeOf<std::vector<std::shared_ptr<Task>>>();
        TypeOf<std::vector<std::shared_ptr<Point>>>();
    }
    static std::string Text(const Value& v) { return ZarvoSerializier::JSONSerialize(v); }
    // The lenient read: JSON that is well formed but does not fit gives an empty Value, while
    // malformed JSON still throws ParseError.
    static Value Read(const std::string& text) { return ZarvoSerializier::JSONDeserialize(text); }
};

TEST_F(Serializer, ScalarsAreEnvelopedWithTheirKindAndReadBackAsThatKind) {
    struct Case {
        Value value;
        std::string text;
        Value::Kind kind;
    };
    const std::vector<Case> cases = {
        {Value::From(int32_t{5}), R"({"$content":5,"$type":"int"})", Value::Kind::Int},
        {Value::From(1.f), R"({"$content":1.0,"$type":"float"})", Value::Kind::Float},
        {Value::From(0.1f), R"({"$content":0.1,"$type":"float"})", Value::Kind::Float},
        {Value::From(0.1), R"({"$content":0.1,"$type":"double"})", Value::Kind::Double},
        {Value::From(1e20), R"({"$content":1e+20,"$type":"double"})", Value::Kind::Double},
        {Value::From(int64_t{132000000000000000}), R"({"$content":132000000000000000,"$type":"long"})",
         Value::Kind::Long},
        {Value::From(true), R"({"$content":true,"$type":"bool"})", Value::Kind::Bool},
        {Value::From(std::string("a\"\xE4\xB8\xAD")), R"({"$content":"a\"\u4e2d","$type":"string"})",
         Value::Kind::Text},
        {Value::From(Colour::Blue), R"({"$content":"Blue","$type":"Game.Colour"})", Value::Kind::Enum},
        {Value::From(static_cast<Flags>(5)), R"({"$content":"A,C","$type":"Game.Flags"})", Value::Kind::Enum},
        {Value(), "null", Value::Kind::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(c.value), c.text);
        const Value back = Read(c.text);
        EXPECT_EQ(back.kind(), c.kind);
        // Writing the value just read must give the same text again, so a kind or digit lost in
        // reading shows up here even if the first write was right.
        EXPECT_EQ(Text(back), c.text);
    }
    EXPECT_EQ(Read(R"({"$content":"Blue","$type":"Game.Colour"})").To<Colour>(), Colour::Blue);
    // The largest float is the edge case for decimal digits: a text rounded slightly upwards would
    // read as out of range.
    EXPECT_EQ(Read(Text(Value::From(FLT_MAX))).To<float>(), FLT_MAX);
}

// Reading one scalar kind as another: what the kind asked for cannot hold is an error for the
// caller, never a wrapped or undefined number.
TEST_F(Serializer, ScalarsConvertToTheKindReadOnlyWhereItCanHoldThem) {
    // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3, not -4.
    EXPECT_EQ(Value::From(3.9).To<int32_t>(), 3);
    EXPECT_EQ(Value::From(-3.9f).To<int64_t>(), -3);
    EXPECT_EQ(Value::From(int64_t{-2147483648}).To<int32_t>(), INT32_MIN);
    // -2^63 is exactly representable as a double and is a valid long, so the lower bound is
    // inclusive. The upper one is not: the largest long is 2^63 - 1, which a double rounds to
    // 2^63, so the table below expects 2^63 itself to be refused.
    EXPECT_EQ(Value::From(-9223372036854775808.0).To<int64_t>(), INT64_MIN);
    EXPECT_EQ(Value::From(std::string("-12")).To<int32_t>(), -12);
    EXPECT_FLOAT_EQ(Value::From(1e38).To<float>(), 1e38f);
    EXPECT_EQ(Value::From(static_cast<double>(FLT_MAX)).To<float>(), FLT_MAX);
    // Any nonzero number is true. Going through an integer first would cut 0.5 to 0 and give
    // false.
    EXPECT_TRUE(Value::From(0.5).To<bool>());
    // Each conversion is wrapped in a lambda so that it runs inside EXPECT_THROW below and not
    // while the table is being built.
    const std::vector<std::pair<const char*, std::function<void()>>> beyond = {
        {"a double far beyond an int", [] { (void)Value::From(5.5e49).To<int32_t>(); }},
        {"a long beyond an int", [] { (void)Value::From(int64_t{2147483648}).To<int32_t>(); }},
        {"2^63 as a long", [] { (void)Value::From(9223372036854775808.0).To<int64_t>(); }},
        {"a double beyond a float", [] { (void)Value::From(-1e39).To<float>(); }},
        {"text beyond an int", [] { (void)Value::From(std::string("3000000000")).To<int32_t>(); }},
        {"an enumeration beyond an int",
         [] {
             (void)Value::Of(EnumValue{nullptr, int64_t{1} << 40}).To<int32_t>();
         }},
    };
    for (const auto& [what, read] : beyond)
        EXPECT_THROW(read(), ValueTypeError) << what;
}

TEST_F(Serializer, ControlCharactersUseStandardEscapesAndTheOlderFormsStillRead) {
    // The length 6 is needed because the second byte is a NUL; without it the string would end
    // after one character. The bytes are 07, 00, tab, 1F, a backslash and x.
    const std::string text = Text(Value::From(std::string("\x07\0\t\x1f\\x", 6)));
    EXPECT_EQ(text, R"({"$content":"\u0007\u0000\t\u001f\\x","$type":"string"})");
    EXPECT_EQ(Read(text).To<std::string>(), std::string("\x07\0\t\x1f\\x", 6));
    // The older escapes \a and \0, and a raw control character.
    EXPECT_EQ(Read("{\"$content\":\"\\a\\0\x01\",\"$type\":\"string\"}").To<std::string>(),
              std::string("\x07\0\x01", 3));
    // Beyond the basic plane: a surrogate pair.
    EXPECT_EQ(Text(Value::From(std::string("\xF0\x9F\x98\x80"))),
              R"({"$content":"\ud83d\ude00","$type":"string"})");
    // The two halves have to be joined before encoding: 0x10000 + (0x3D << 10) + 0x200 is 0x1F600,
    // a single character of four UTF-8 bytes. Encoding each half by itself would give two invalid
    // three-byte sequences.
    EXPECT_EQ(Read(R"({"$content":"\ud83d\ude00","$type":"string"})").To<std::string>(), "\xF0\x9F\x98\x80");
}

TEST_F(Serializer, RecordsGetTheirTypeAppendedAndRoundTrip) {
    auto loadout = std::make_shared<Loadout>();
    loadout->Weapon = 12;
    loadout->Items = {"Bat", "Uzi"};
    loadout->Paint = Colour::Green;
    const std::string text = Text(Value::From(loadout));
    // Members are written bare, without an envelope, because the record declares their types.
    // Paint is just "Green" here, whereas a Colour on its own carries a "$type".
    EXPECT_EQ(text, R"({"Weapon":12,"Items":["Bat","Uzi"],"Paint":"Green","$type":"Game.Shop.Loadout"})");
    auto back = Read(text).To<std::shared_ptr<Loadout>>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Weapon, 12);
    EXPECT_EQ(back->Items, (std::vector<std::string>{"Bat", "Uzi"}));
    EXPECT_EQ(back->Paint, Colour::Green);
    // Missing members keep their defaults, unknown ones are ignored.
    auto partial = Read(R"({"Weapon":3,"Extra":1,"$type":"Game.Shop.Loadout"})").To<Loadout>();
    EXPECT_EQ(partial.Weapon, 3);
    EXPECT_TRUE(partial.Items.empty());
}

TEST_F(Serializer, DictionariesAreObjectsForTextKeysAndPairListsOtherwise) {
    // JSON member names are strings, so integer keys cannot be names; the entries become Key/Value
    // pairs inside "$content".
    EXPECT_EQ(Text(Value::From(std::map<int32_t, int32_t>{{3, 50}})),
              R"({"$content":[{"Key":3,"Value":50}],"$type":"map<int,int>"})");
    EXPECT_EQ(Text(Value::From(std::map<std::string, int32_t>{{"k", 1}})),
              R"({"k":1,"$type":"map<string,int>"})");
    auto m = Read(R"({"$content":[{"Key":3,"Value":50}],"$type":"map<int,int>"})")
                 .To<std::map<int32_t, int32_t>>();
    EXPECT_EQ(m, (std::map<int32_t, int32_t>{{3, 50}}));
    // Keys that start with "$" are the dictionary's own, but for the two members the encoding adds.
    const std::map<std::string, int32_t> dollars{{"$5 pack", 1}, {"$", 2}, {"$types", 3}};
    // "$types" and "$" must survive, so reserved names are compared whole and not by prefix.
    EXPECT_EQ((Read(Text(Value::From(dollars))).To<std::map<std::string, int32_t>>()), dollars);
    // A key called "$type" would stand beside the tag that is appended to the same object, and a
    // reader could not tell the two apart. The write is refused for such names, so no ambiguous
    // text is stored.
    for (const char* reserved : {"$type", "$id", "$ref", "$content"})
        EXPECT_THROW(Text(Value::From(std::map<std::string, int32_t>{{reserved, 1}})), EncodeError)
            << reserved;
}

TEST_F(Serializer, SharedObjectsAndCyclesWriteOnceWithIdsAndReadBackShared) {
    auto a = std::make_shared<Point>();
    auto b = std::make_shared<Point>();
    a->X = 1;
    b->X = 2;
    a->Links = {b};
    b->Links = {a};
    const std::string text = Text(Value::From(std::vector<std::shared_ptr<Point>>{a, b}));
    // Ids are handed out in the order objects are reached. The list reaches a first (1), a's Links
    // reach b (2), b links back to a as "$ref" 1, and the list's second element is then only
    // "$ref" 2.
    EXPECT_EQ(text,
              R"({"$content":[{"$id":"1","X":1.0,"Links":[{"$id":"2","X":2.0,"Links":[{"$ref":"1"}]}]},)"
              R"({"$ref":"2"}],"$type":"list<Game.Road.Point>"})");
    auto points = Read(text).To<std::vector<std::shared_ptr<Point>>>();
    ASSERT_EQ(points.size(), 2u);
    // Pointers are compared, not contents: two equal copies of a point would fail here.
    EXPECT_EQ(points[0]->Links[0], points[1]);
    EXPECT_EQ(points[1]->Links[0], points[0]);
    a->Links.clear(); // break the cycle for the leak checker
    points[0]->Links.clear();
}

TEST_F(Serializer, ARootReferencedFromInsideItselfReadsBackAsItself) {
    auto root = std::make_shared<Point>();
    root->X = 3;
    auto child = std::make_shared<Point>();
    child->Links = {root};
    root->Links = {root, child};
    const std::string text = Text(Value::From(root));
    // The child is reached only once and so gets no "$id"; only objects that are referred to again
    // carry one. The root's first link points to it while its own Links are still being written.
    EXPECT_EQ(text, R"({"$id":"1","X":3.0,"Links":[{"$ref":"1"},{"X":0.0,"Links":[{"$ref":"1"}]}],)"
                    R"("$type":"Game.Road.Point"})");
    // Both ways of reading are covered, through an untyped Value and directly into the pointer
    // type, since each has to resolve references to the root while the root is still being read.
    for (const auto& back : {Read(text).To<std::shared_ptr<Point>>(),
                             ZarvoSerializier::JSONDeserialize<std::shared_ptr<Point>>(text)}) {
        ASSERT_TRUE(back);
        ASSERT_EQ(back->Links.size(), 2u);
        EXPECT_EQ(back->Links[0], back);
        EXPECT_EQ(back->Links[1]->Links[0], back);
        EXPECT_EQ(back->X, 3.f);
        back->Links.clear(); // break the cycle for the leak checker
    }
    // The same object twice in an untyped list is one object too.
    root->Links.clear();
    // Each element is its own Value around the same pointer, so identity has to be tracked across
    // Values and not just within one typed list.
    const std::string twice = Text(Value::From(std::vector<Value>{Value::From(child), Value::From(child)}));
    const auto list = Read(twice).To<std::vector<Value>>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].To<std::shared_ptr<Point>>(), list[1].To<std::shared_ptr<Point>>());
}

// Text nested far deeper than any value the game writes: refused with a reason, never a stack overflow.
TEST_F(Serializer, NestingIsBoundedWhenReadingAndWriting) {
    // Each level adds an envelope object and an array, so n levels nest 2n deep around the
    // innermost int. Openings and closings match, which makes the text valid JSON whose only
    // problem is its depth.
    const auto nestedLists = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += R"({"$content":[)";
        text += R"({"$content":1,"$type":"int"})";
        for (int i = 0; i < levels; ++i)
            text += R"(],"$type":"list<any>"})";
        return text;
    };
    // The same depth test for typed records. The points need no tags because the outer list
    // declares their type; the innermost one has empty Links.
    const auto nestedPoints = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += R"({"X":1.0,"Links":[)";
        for (int i = 0; i < levels; ++i)
            text += "]}";
        return R"({"$content":[)" + text + R"(],"$type":"list<Game.Road.Point>"})";
    };
    // The last text is only about twice as deep as allowed, so it checks the bound itself, while
    // the other two would exhaust the stack if nothing stopped them.
    for (const std::string& deep : {nestedLists(20000), nestedPoints(20000), nestedLists(kMaxNesting)}) {
        EXPECT_TRUE(Read(deep).empty());
        EXPECT_THROW(ZarvoSerializier::JSONDeserializeStrict(deep), NestingTooDeep);
    }
    // Within the bound: a list level and a value level per nesting.
    const std::string fits = nestedLists(kMaxNesting / 2 - 1);
    Value v = ZarvoSerializier::JSONDeserializeStrict(fits);
    EXPECT_FALSE(v.empty());
    EXPECT_TRUE(Text(v) == fits);

    // A chain of points: each link a pointer, a record and a list; what could not be read back is
    // not written either.
    const auto chain = [](int length) {
        std::vector<std::shared_ptr<Point>> points(static_cast<size_t>(length));
        for (auto& point : points)
            point = std::make_shared<Point>();
        for (size_t i = 0; i + 1 < points.size(); ++i)
            points[i]->Links = {points[i + 1]};
        return points;
    };
    // Each point costs three levels, so kMaxNesting points go well past the bound and the write
    // has to fail.
    EXPECT_THROW(Text(Value::From(chain(kMaxNesting)[0])), EncodeError);

    // Siblings each naming the one before: the text stays shallow, the chain of objects does not, and
    // freeing or copying it would recurse as deep. Each link is a pointer, a record and a list.
    const auto siblings = [](int count) {
        std::vector<std::shared_ptr<Point>> points(static_cast<size_t>(count));
        for (size_t i = 0; i < points.size(); ++i) {
            points[i] = std::make_shared<Point>();
            if (i) points[i]->Links = {points[i - 1]};
        }
        return points;
    };
    // At three levels per link, tooMany always exceeds the bound despite the integer division, and
    // few leaves at least six levels for the surrounding list. With a bound of 100, for example,
    // 34 links need 102 levels and 31 need 93.
    const int tooMany = kMaxNesting / 3 + 1, few = kMaxNesting / 3 - 2;
    EXPECT_THROW(Text(Value::From(siblings(tooMany))), EncodeError);
    // Built by hand because the writer refuses to produce such a chain. For i = 1 the loop appends
    // a point with "$id" 1 whose Links hold "$ref" 0.
    std::string referring = R"({"$content":[{"$id":"0","X":0.0,"Links":[]})";
    for (int i = 1; i < tooMany; ++i)
        referring += R"(,{"$id":")" + std::to_string(i) + R"(","X":0.0,"Links":[{"$ref":")" +
                     std::to_string(i - 1) + R"("}]})";
    referring += R"(],"$type":"list<Game.Road.Point>"})";
    EXPECT_THROW(ZarvoSerializier::JSONDeserializeStrict(referring), NestingTooDeep);
    const std::string fewText = Text(Value::From(siblings(few)));
    const auto fewBack =
        ZarvoSerializier::JSONDeserializeStrict(fewText).To<std::vector<std::shared_ptr<Point>>>();
    ASSERT_EQ(fewBack.size(), static_cast<size_t>(few));
    EXPECT_EQ(fewBack.back()->Links.at(0), fewBack[fewBack.size() - 2]);
    const auto points = chain(kMaxNesting / 3 - 1);
    const std::string text = Text(Value::From(points[0]));
    const auto back = ZarvoSerializier::JSONDeserializeStrict(text).To<std::shared_ptr<Point>>();
    ASSERT_TRUE(back);
    // Comparing inside EXPECT_TRUE keeps both long texts out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(Text(Value::From(back)) == text);
}

// Stored values must never silently read as empty: the strict read says why one does not read.
TEST_F(Serializer, StrictReadsNameWhyJsonMakesNoValueWhereLenientReadsGiveEmpty) {
    // Lenient reads give an empty value, or an empty element inside a list (marked "inside").
    struct Case {
        const char* text;
        // A part of the expected message, not all of it. An empty one marks a text that must read
        // without error.
        const char* why;
        bool unknownType = false;
        bool inside = false;
    };
    // An unknown tag, a tag of the wrong type or a dangling "$ref" inside a list costs only that
    // element, which becomes null. A scalar that does not fit empties the whole value, even inside
    // a list, as the last case shows. 3.4028236e38 is just beyond the point (about 3.40282357e38)
    // up to which numbers still round to the largest float.
    const std::vector<Case> cases = {
        {R"({"$type":"Game.Nothing"})", "the unknown type \"Game.Nothing\"", true},
        {R"({"$content":[{"$type":"Game.Gone"}],"$type":"list<Game.Qwest.Task>"})", "the unknown type", true,
         true},
        {R"({"Count":1,"$type":"Game.Unrelated"})", ""}, // fits: members it lacks are ignored
        {R"({"$content":[{"Y":1,"$type":"Game.Unrelated"}],"$type":"list<Game.Qwest.Task>"})",
         "a Game.Unrelated where a Game.Qwest.Task belongs", false, true},
        {R"({"$content":[{"$ref":"4"}],"$type":"list<Game.Road.Point>"})", "a \"$ref\" to no Game.Road.Point",
         false, true},
        {R"({"$ref":"1"})", "a \"$ref\" to nothing read before"},
        // Failing after a "$ref" closed a cycle: what was read is let go (the leak checker sees).
        {R"({"$id":"1","X":1.0,"Links":[{"$ref":"1"},5],"$type":"Game.Road.Point"})",
         "Links: expected an object for Game.Road.Point"},
        {R"({"$id":"1","X":1.0,"Links":[{"$ref":"1"},{"$id":"1","Links":[]},5],"$type":"Game.Road.Point"})",
         "Links: the \"$id\" 1 given twice"},
        {"[1,2]", "an array without a \"$type\""},
        {R"({"a":1})", "an object without a \"$type\""},
        {R"({"Weapon":"twelve","$type":"Game.Shop.Loadout"})", "Weapon: expected an integer"},
        {R"({"Items":["a",3],"$type":"Game.Shop.Loadout"})", "Items: expected a string"},
        {R"({"Paint":"Pink","$type":"Game.Shop.Loadout"})", "Paint: no value Pink in Game.Colour"},
        {R"({"$content":"x","$type":"int"})", "expected an integer"},
        // Infinities have no JSON form: read, they could never be written back.
        {R"({"$content":1e39,"$type":"float"})", "a number beyond the range of a float"},
        {R"({"$content":9223372036854775808.0,"$type":"long"})", "integer out of range"},
        {R"({"$content":2147483648.0,"$type":"int"})", "integer out of range"},
        {R"({"$content":3.4028236e38,"$type":"float"})", "a number beyond the range of a float"},
        {R"({"$content":[{"$content":-1e39,"$type":"float"}],"$type":"list<any>"})",
         "a number beyond the range of a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!*c.why) {
            EXPECT_NO_THROW(ZarvoSerializier::JSONDeserializeStrict(c.text));
            continue;
        }
        const Value lenient = Read(c.text);
        if (c.inside)
            EXPECT_NE(Text(lenient).find(R"({"$content":[null])"), std::string::npos) << Text(lenient);
        else
            EXPECT_TRUE(lenient.empty());
        // The handler that catches the error checks the expected kind through unknownType, so a
        // right message on the wrong exception type still fails. An exception that neither handler
        // takes leaves the test and fails it.
        try {
            ZarvoSerializier::JSONDeserializeStrict(c.text);
            ADD_FAILURE() << "read without error";
        } catch (const UnknownType& e) {
            EXPECT_TRUE(c.unknownType);
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        } catch (const DecodeMismatch& e) {
            EXPECT_FALSE(c.unknownType);
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    // Integer kinds accept a number written with a decimal point if it is whole and in range.
    // These two lie exactly on the limits, one step inside the refused cases above.
    EXPECT_EQ(Read(R"({"$content":-9223372036854775808.0,"$type":"long"})").To<int64_t>(), INT64_MIN);
    EXPECT_EQ(Read(R"({"$content":2147483647.0,"$type":"int"})").To<int32_t>(), INT32_MAX);
    EXPECT_THROW(ZarvoSerializier::JSONDeserializeStrict("{"), ParseError);
    // 1e400 is too large even for a double, so parsing the number already fails. 1e39 in the cases
    // above parses and is refused only once it has to become a float.
    EXPECT_THROW(ZarvoSerializier::JSONDeserializeStrict(R"({"$content":1e400,"$type":"double"})"),
                 ParseError);
}

TEST_F(Serializer, AnUnreadValueReadsAsEmptyAndWritesBackItsStoredText) {
    // The uneven spacing is deliberate input: text rebuilt from parsed members would lose it, so
    // the comparisons below prove that the stored characters are written back unchanged.
    const std::string stored = R"({"Weird" : 1, "$type":"Game.Later"})";
    const Value unread = Value::Unread(stored);
    // The two answers differ so that callers can tell a value that was stored but not understood
    // from one that was never there.
    EXPECT_TRUE(unread.holdsNothing());
    EXPECT_FALSE(unread.empty());
    // Targets with a null form receive it; a plain int has none, so the same read throws instead
    // of making up a number.
    EXPECT_EQ(unread.To<std::shared_ptr<Loadout>>(), nullptr);
    EXPECT_EQ(unread.To<std::optional<int32_t>>(), std::nullopt);
    EXPECT_THROW(unread.To<int32_t>(), ValueTypeError);
    EXPECT_EQ(Text(unread), stored);
    EXPECT_EQ(Text(unread.DeepCopy()), stored);
    EXPECT_THROW(Text(Value::Unread("")), EncodeError);
}

TEST_F(Serializer, TypeTagsConstructOnlyRegisteredTypesThatFitTheDeclaredKind) {
    // A derived task under a base-typed member carries its tag, and comes back as itself.
    std::shared_ptr<Task> task = std::make_shared<KillTask>();
    static_cast<KillTask&>(*task).Count = 7;
    task->Name = "kill";
    const std::string typed = R"({"Count":7,"Name":"kill","$type":"Game.Qwest.KillTask"})";
    // The tag comes from the object's actual type, not from the pointer's declared one; otherwise
    // Count would be lost on reading.
    EXPECT_EQ(Text(Value::From(task)), typed);
    auto back = ZarvoSerializier::JSONDeserialize<std::shared_ptr<Task>>(typed);
    ASSERT_TRUE(std::dynamic_pointer_cast<KillTask>(back));
    EXPECT_EQ(std::dynamic_pointer_cast<KillTask>(back)->Count, 7);

    // Unknown tags, tags of types that are not a Task, and shapes that do not fit give empty values.
    EXPECT_FALSE(
        ZarvoSerializier::JSONDeserialize<std::shared_ptr<Task>>(R"({"Y":1,"$type":"Game.Unrelated"})"));
    // A tag is only looked up among registered types, so a name that nobody registered yields a
    // null pointer and constructs nothing.
    EXPECT_FALSE(ZarvoSerializier::JSONDeserialize<std::shared_ptr<Task>>(
        R"({"$type":"System.Diagnostics.Process"})"));
    EXPECT_TRUE(Read(R"({"$type":"Game.Nothing"})").empty());
    EXPECT_TRUE(Read(R"({"$content":"x","$type":"int"})").empty());
    EXPECT_TRUE(Read(R"({"Weapon":"twelve","$type":"Game.Shop.Loadout"})").empty());
    // The tag says string but the content is a number, so nothing is read and the typed call
    // returns the default of its type, 0.
    EXPECT_EQ(ZarvoSerializier::JSONDeserialize<int32_t>(R"({"$content":5,"$type":"string"})"), 0);
    EXPECT_EQ(ZarvoSerializier::JSONDeserialize<int32_t>(R"({"$content":5,"$type":"int"})"), 5);
}

TEST_F(Serializer, InvalidJsonRaisesAndValuesWithoutAFormFailToEncode) {
    EXPECT_THROW(Read("{\"$content\":"), ParseError);
    EXPECT_THROW(Read(""), ParseError);
    // Local to the test and not registered, so there is neither a tag nor a name to write for its
    // value.
    enum class Unnamed { X };
    EXPECT_THROW(Text(Value::From(Unnamed::X)), EncodeError);
    // Zero divided by zero is NaN, which JSON cannot express as a number.
    EXPECT_THROW(Text(Value::From(0.f / 0.f)), EncodeError);
}

TEST_F(Serializer, DeepCopiesShareNothingWithTheOriginal) {
    auto loadout = std::make_shared<Loadout>();
    loadout->Items = {"Bat"};
    const Value original = Value::From(loadout);
    // The copy must be taken before "Uzi" is added. The original Value still refers to loadout
    // itself, so a shallow copy would show the new item too.
    const Value copy = original.DeepCopy();
    loadout->Items.push_back("Uzi");
    EXPECT_EQ(copy.To<std::shared_ptr<Loadout>>()->Items, std::vector<std::string>{"Bat"});
    // Equal contents are not enough: the copy must hold a different object.
    EXPECT_NE(copy.To<std::shared_ptr<Loadout>>(), loadout);
}

} // namespace
