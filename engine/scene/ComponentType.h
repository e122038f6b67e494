/*
 * Turns a type's Describe function into lists of type-erased readers, writers, copiers and named
 * calls. ComponentType::Of<T>() builds this once, on first use: it sets the name, hooks and
 * factory, runs Describe through a TypeBuilder and publishes the result. The stored functions cast
 * a void pointer straight to T, so callers must pass the address of exactly that type, which Self
 * supplies for components. Plain structs get the same field list through StructDescription, and a
 * FieldCodec lets them nest as fields.
 */
#pragma once
// One registration per component type: its name, factory, authored fields and named operations.
// The same registration serves loading from JSON, copying templates, the inspector and calls by name.
//
//   class Health : public Engine::Component {
//       VANTAGE_COMPONENT("Health")
//   public:
//       float amount = 100;
//       Engine::Ref<Engine::SceneObject> target;
//       void Die();
//       template <class B> static void Describe(B& t) {
//           t.Field("amount", &Health::amount);
//           t.Field("target", &Health::target);
//           t.Operation("Die", &Health::Die);
//       }
//   };
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/OpArg.h"

namespace Engine {

class Component;

// One authored field. Each function expects the address of the whole described T, not of the field
// or of the Component base.
struct FieldInfo {
    std::string name;
    std::function<void(void*, const Json&, FieldReadContext&)> read;
    std::function<void(const void*, Json&, const FieldWriteContext&)> write;
    std::function<void(void*, const void*, const FieldCopyContext&)> copy;
};

struct OperationInfo {
    std::string name;
    std::function<void(void*, const OpArg&)> call;
};

template <class T>
class TypeBuilder;

// An inherited Describe satisfies this too; the base's fields are then registered through the
// derived type's builder.
template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::Describe(b); };

// Fields and operations of a type (a component or a plain authored struct).
class TypeDescription {
public:
    const std::vector<FieldInfo>& fields() const { return fields_; }
    // Gives null when no field has the name. The pointer stays valid once Describe has run, as
    // nothing is added to the list after that.
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    const std::vector<OperationInfo>& operations() const { return operations_; }

protected:
    template <class T>
    friend class TypeBuilder;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& d) : d_(d) {}

    // C may be a base of T. The stored functions cast to T first and then apply the member
    // pointer, so the compiler finds the base's part of the object.
    template <class C, class F>
    void Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to the type or one of its bases");
        FieldInfo f;
        f.name = name;
        f.read = [member, name](void* o, const Json& j, FieldReadContext& ctx) {
            FieldCodec<F>::Read(static_cast<T*>(o)->*member, j, ctx);
        };
        f.write = [member](const void* o, Json& j, const FieldWriteContext& ctx) {
            FieldCodec<F>::Write(static_cast<const T*>(o)->*member, j, ctx);
        };
        f.copy = [member](void* dst, const void* src, const FieldCopyContext& ctx) {
            FieldCodec<F>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, ctx);
        };
        // Fields are appended without looking for an equal name; FindField returns the one
        // registered first.
        d_.fields_.push_back(std::move(f));
    }

    // The overloads are chosen by the method's parameter type, and each wraps the method in a
    // lambda that converts the OpArg with the matching accessor. With no parameter the argument is
    // ignored.
    template <class C>
    void Operation(std::string name, void (C::*m)()) {
        Add(std::move(name), [m](void* o, const OpArg&) { (static_cast<T*>(o)->*m)(); });
    }
    template <class C>
    void Operation(std::string name, void (C::*m)(float)) {
        Add(std::move(name), [m](void* o, const OpArg& a) { (static_cast<T*>(o)->*m)(a.AsFloat()); });
    }
    template <class C>
    void Operation(std::string name, void (C::*m)(int)) {
        Add(std::move(name), [m](void* o, const OpArg& a) { (static_cast<T*>(o)->*m)(a.AsInt()); });
    }
    template <class C>
    void Operation(std::string name, void (C::*m)(bool)) {
        Add(std::move(name), [m](void* o, const OpArg& a) { (static_cast<T*>(o)->*m)(a.AsBool()); });
    }
    template <class C>
    void Operation(std::string name, void (C::*m)(const std::string&)) {
        Add(std::move(name), [m](void* o, const OpArg& a) { (static_cast<T*>(o)->*m)(a.AsString()); });
    }
    template <class C>
    void Operation(std::string name, void (C::*m)(std::string)) {
        Add(std::move(name), [m](void* o, const OpArg& a) { (static_cast<T*>(o)->*m)(a.AsString()); });
    }

private:
    // Keeps names unique and in place: adding "Die" again to a list of "Open" and "Die" leaves two
    // entries in the same order.
    void Add(std::string name, std::function<void(void*, const OpArg&)> fn) {
        for (auto& op : d_.operations_)
            if (op.name == name) {
                op.call = std::move(fn); // a derived type's registration replaces its base's
                return;
            }
        d_.operations_.push_back({std::move(name), std::move(fn)});
    }
    TypeDescription& d_;
};

class ComponentType : public TypeDescription {
public:
    template <class T>
    static const ComponentType& Of();
    // Registers a type by name so scene data can name it.
    template <class T>
    static const ComponentType& Register() {
        return Of<T>();
    }
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

    const std::string& name() const { return name_; }
    std::type_index typeIndex() const { return index_; }
    uint32_t hooks() const { return hooks_; }
    bool creatable() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> Create() const;
    // The component as a pointer to its own registered type, which fields and operations expect.
    void* Self(Component* c) const { return self_(c); }
    // The const_cast only lets both overloads share self_, which converts the pointer and writes
    // nothing.
    const void* Self(const Component* c) const { return self_(const_cast<Component*>(c)); }

private:
    ComponentType(std::string name, std::type_index index) : name_(std::move(name)), index_(index) {}
    static void Publish(const ComponentType& type);

    std::string name_;
    std::type_index index_;
    uint32_t hooks_ = 0;
    std::function<std::unique_ptr<Component>()> factory_;
    void* (*self_)(Component*) = nullptr;
};

// An inherited kTypeName counts as well, so a subclass without its own VANTAGE_COMPONENT takes its
// base's name, and Publish logs a clash if both are registered.
template <class T>
concept NamedComponent = requires { T::kTypeName; };

template <class T>
const ComponentType& ComponentType::Of() {
    // A local static is initialised once even when several threads call, so each T has a single
    // ComponentType whose address can stand for the type.
    static const ComponentType* type = [] {
        std::string name;
        if constexpr (NamedComponent<T>)
            name = T::kTypeName;
        else
            name = typeid(T).name();
        auto* t = new ComponentType(name, std::type_index(typeid(T))); // lives for the process
        // Worked out at compile time from the hooks that T or a base below Component overrides:
        // OnFrame and OnAfterFrame together give 2 | 4 = 6.
        t->hooks_ = HookMaskOf<T>();
        // Abstract types and those without a default constructor get no factory, but are still
        // described and published.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t->factory_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        // The cast to T must happen before the type is erased to void*, because with multiple
        // inheritance the Component part may lie at a different address from T itself.
        t->self_ = [](Component* c) -> void* { return static_cast<T*>(c); };
        if constexpr (Describable<T>) {
            TypeBuilder<T> b(*t);
            T::Describe(b);
        }
        // Published last, so Find gives out only types whose hooks, factory and fields are already
        // filled in.
        Publish(*t);
        return t;
    }();
    return *type;
}

// Plain authored structs with a Describe(B&) read and write through the same field list.
template <class T>
const TypeDescription& StructDescription() {
    // Built on first use and kept. It is not entered in the name table, so a struct is reached
    // only through its C++ type.
    static const TypeDescription d = [] {
        TypeDescription desc;
        TypeBuilder<T> b(desc);
        T::Describe(b);
        return desc;
    }();
    return d;
}

// Components can be Describable too; the condition keeps this codec from applying to them.
template <Describable T>
struct FieldCodec<T, std::enable_if_t<!std::is_base_of_v<Component, T>>> {
    // Only keys present in the JSON are read, so the other fields keep their values, and an empty
    // object changes nothing. An unknown key throws after earlier keys were stored, which can
    // leave v partly changed.
    static void Read(T& v, const Json& j, FieldReadContext& ctx) {
        if (!j.is_object()) throw std::invalid_argument("expected an object, got " + JsonSnippet(j));
        const TypeDescription& d = StructDescription<T>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = d.FindField(it.key());
            if (!f) throw std::invalid_argument("unknown field '" + it.key() + "'");
            f->read(&v, it.value(), ctx);
        }
    }
    static void Write(const T& v, Json& j, const FieldWriteContext& ctx) {
        j = Json::object();
        // Indexing j creates the key that the field's writer then fills, so each registered field
        // appears, including those still at their defaults.
        for (const FieldInfo& f : StructDescription<T>().fields()) f.write(&v, j[f.name], ctx);
    }
    // Copies field by field so that each field's codec receives the context. Members that Describe
    // does not list keep the values dst had.
    static void Copy(T& dst, const T& src, const FieldCopyContext& ctx) {
        for (const FieldInfo& f : StructDescription<T>().fields()) f.copy(&dst, &src, ctx);
    }
};

} // namespace Engine
