// A stored profile value from bytes, read as the profile reads it at load (strictly: a refusal says
// why) and leniently, and as each stored kind. Whatever reads strictly must write, read back and write
// again to the same text, and deep-copy to the same text: a value the profile loads is one it can save.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/profile/StoredTypes.h"
#include "core/profile/ZarvoSerializier.h"
#include "engine/platform/Log.h"

namespace {

using namespace Game::GlobalComponent;

enum class Paint { Red = 0, Green = 1, Blue = 2 };
enum class Marks { None = 0, A = 1, B = 2, C = 4 };

// Records with what stored records use: nested lists and dictionaries, optional numbers, enumerations,
// shared objects and cycles, a base type and an untyped member.
struct Node {
    static constexpr const char* kSerialTag = "Fuzz.Node";
    virtual ~Node() = default;
    std::string Name;
    int32_t Count = 0;
    std::optional<float> Weight;
    Paint Colour = Paint::Red;
    Marks Flags = Marks::None;
    std::vector<std::shared_ptr<Node>> Links;
    std::shared_ptr<Node> Next;
    std::map<int32_t, std::string> Labels;
    Value Any;
    template <class S> static void SerialFields(S& s) {
        s.Field("Name", &Node::Name);
        s.Field("Count", &Node::Count);
        s.Field("Weight", &Node::Weight);
        s.Field("Colour", &Node::Colour);
        s.Field("Flags", &Node::Flags);
        s.Field("Links", &Node::Links);
        s.Field("Next", &Node::Next);
        s.Field("Labels", &Node::Labels);
        s.Field("Any", &Node::Any);
    }
};

struct Special : Node {
    static constexpr const char* kSerialTag = "Fuzz.Special";
    using SerialBase = Node;
    double Power = 0;
    std::map<std::string, int64_t> Table;
    template <class S> static void SerialFields(S& s) {
        s.Field("Power", &Special::Power);
        s.Field("Table", &Special::Table);
        s.template Base<Node>();
    }
};

void Setup() {
    static const bool done = [] {
        if (!std::getenv("VANTAGE_FUZZ_LOG")) Engine::Log::SetConsoleEnabled(false);
        Game::RegisterStoredTypes();
        RegisterEnum<Paint>("Fuzz.Paint", std::vector<std::pair<Paint, const char*>>{{Paint::Red, "Red"},
                                                                                     {Paint::Green, "Green"},
                                                                                     {Paint::Blue, "Blue"}});
        RegisterEnum<Marks>("Fuzz.Marks",
                            std::vector<std::pair<Marks, const char*>>{
                                {Marks::None, "None"}, {Marks::A, "A"}, {Marks::B, "B"}, {Marks::C, "C"}},
                            true);
        TypeOf<Special>();
        TypeOf<std::vector<std::shared_ptr<Node>>>();
        TypeOf<std::vector<Value>>(); // the untyped list the camera configurations register
        return true;
    }();
    (void)done;
}

[[noreturn]] void Fail(const char* what, const std::string& a, const std::string& b = {}) {
    std::fprintf(stderr, "%s\n  %s\n  %s\n", what, a.c_str(), b.c_str());
    std::abort();
}

// Shared objects read from text may form cycles, which reference counting never frees: cut every link
// of everything reached (without recursion: a chain can be long) before letting go.
class CycleCutter {
public:
    void Add(const Value& v) { values_.push_back(v); }
    ~CycleCutter() {
        std::unordered_set<const void*> seen;
        while (!values_.empty()) {
            const Value v = std::move(values_.back());
            values_.pop_back();
            const ObjectValue* object = v.object();
            if (!object || !seen.insert(object->object.get()).second) continue;
            keep_.push_back(object->object);
            if (auto node = object->type->CastTo(object->object, &TypeOf<Node>()))
                Cut(*static_cast<Node*>(node.get()));
            else if (object->type == &TypeOf<std::vector<Value>>())
                for (Value& element : Take(*static_cast<std::vector<Value>*>(object->object.get())))
                    values_.push_back(std::move(element));
            else if (object->type == &TypeOf<std::vector<std::shared_ptr<Node>>>())
                for (auto& node :
                     Take(*static_cast<std::vector<std::shared_ptr<Node>>*>(object->object.get())))
                    AddNode(std::move(node));
        }
    }

private:
    template <class T> static T Take(T& from) {
        T taken;
        taken.swap(from);
        return taken;
    }
    void AddNode(std::shared_ptr<Node> node) {
        if (node) values_.push_back(Value::From(std::move(node)));
    }
    void Cut(Node& node) {
        for (auto& link : Take(node.Links))
            AddNode(std::move(link));
        AddNode(std::move(node.Next));
        node.Next.reset();
        values_.push_back(std::move(node.Any));
        node.Any = Value();
    }

    std::vector<Value> values_;
    std::vector<std::shared_ptr<void>> keep_; // freed flat, once every link is cut
};

template <class T> void ReadAs(std::string_view text, CycleCutter& cutter) {
    try {
        cutter.Add(Value::From(ZarvoSerializier::JSONDeserialize<T>(text)));
    } catch (const ParseError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CycleCutter cutter;

    try {
        cutter.Add(ZarvoSerializier::JSONDeserialize(text));
    } catch (const ParseError&) {
    }
    ReadAs<std::vector<int32_t>>(text, cutter);
    ReadAs<std::map<std::string, float>>(text, cutter);
    ReadAs<std::map<int32_t, int32_t>>(text, cutter);
    ReadAs<Game::SystemSettingsList>(text, cutter);
    ReadAs<std::shared_ptr<Node>>(text, cutter);
    ReadAs<Special>(text, cutter);

    Value value;
    try {
        value = ZarvoSerializier::JSONDeserializeStrict(text);
    } catch (const ParseError&) {
        return 0;
    } catch (const DecodeMismatch&) {
        return 0; // refused, with a reason
    }
    cutter.Add(value);
    std::string first;
    try {
        first = ZarvoSerializier::JSONSerialize(value);
    } catch (const EncodeError& e) {
        Fail("a value read from text cannot be written", std::string(text), e.what());
    }
    Value back;
    try {
        back = ZarvoSerializier::JSONDeserializeStrict(first);
    } catch (const std::exception& e) {
        Fail("a written value does not read back", first, e.what());
    }
    cutter.Add(back);
    const std::string second = ZarvoSerializier::JSONSerialize(back);
    if (second != first) Fail("a value does not write back to the same text", first, second);
    const Value copy = value.DeepCopy();
    cutter.Add(copy);
    if (const std::string copied = ZarvoSerializier::JSONSerialize(copy); copied != first)
        Fail("a deep copy writes other text", first, copied);
    return 0;
}
