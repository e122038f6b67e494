#pragma once
// Base of everything the scene owns: a name, an instance id and a life token that weak handles watch.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t instanceId() const { return id_; }

    // Watched by Ref<T>; expires when the object is freed.
    const std::shared_ptr<const int>& lifeToken() const { return life_; }

protected:
    std::string name_;

private:
    uint64_t id_;
    std::shared_ptr<const int> life_;
};

} // namespace Engine
