#pragma once
// The two forms of a character that transforms into a car, as its body and its hero ask for them. The
// transformer component implements the interface.

namespace Engine {
class SceneObject;
}

namespace Game::Vehicle {

enum class TransformerForm { Robot = 0, Car = 1 };

class ITransformerForm {
public:
    virtual ~ITransformerForm() = default;
    virtual TransformerForm CurrentForm() const = 0;
    // In the middle of changing form.
    virtual bool Transforming() const { return false; }
    // Set up in that form (a revived hero comes back as a robot).
    virtual void Init(TransformerForm /*form*/) {}
    // Taken down when the hero dies.
    virtual void DeInit() {}
    // A hero model swapped by the set-up tool: the visible robot, and the model that plays the change.
    virtual void SetRobotModel(Engine::SceneObject* /*model*/) {}
    virtual void SetTransformationModel(Engine::SceneObject* /*model*/) {}
};

} // namespace Game::Vehicle
