/*
 * Gives each Object a fresh id, counting from 1, and its own life token.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId.fetch_add(1)), life_(std::make_shared<const int>(0)) {}
Object::~Object() = default;

} // namespace Engine
