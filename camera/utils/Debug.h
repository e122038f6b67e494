#pragma once
// Logging and scene-object helpers of the camera; the ones that change an object do nothing for none.
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class Debug {
public:
    // Logs "Assert! " + message as an error when the condition fails (there is no editor to pause).
    static void Assert(bool condition, std::string_view message);
    static void Log(std::string_view text);
    // Mean of the mesh renderers' bounds centres in obj and below; without any, obj's position.
    static Engine::Vector3 GetCentroid(const Engine::SceneObject* obj);
    static void SetVisible(Engine::SceneObject* obj, bool status, bool includeInactive);
    static void ClearLog() {}
    static bool IsActive(const Engine::SceneObject* obj) { return obj && obj->activeSelf(); }
    static void SetActive(Engine::SceneObject* obj, bool status);
    // Descendants depth first, then obj.
    static void SetActiveRecursively(Engine::SceneObject* obj, bool status);
    static void EnableCollider(Engine::SceneObject* obj, bool status);
    // At the end of the frame.
    static void Destroy(Engine::SceneObject* obj);
};

} // namespace Game
