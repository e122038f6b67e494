#pragma once
// The two forms of a character that transforms into a car, as its body asks for them. The transformer
// component implements the interface.

namespace Game::Vehicle {

enum class TransformerForm { Robot = 0, Car = 1 };

class ITransformerForm {
public:
    virtual ~ITransformerForm() = default;
    virtual TransformerForm CurrentForm() const = 0;
};

} // namespace Game::Vehicle
