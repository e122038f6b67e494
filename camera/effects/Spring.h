#pragma once
// A damped spring on one distance, stepped by semi-implicit Euler.
namespace Game {

class Spring {
public:
    float mass = 0.f;
    float distance = 0.f;
    float springConstant = 0.f;
    float damping = 0.f;
    float acceleration = 0.f;
    float velocity = 0.f;
    float springForce = 0.f;

    void Setup(float newMass, float newDistance, float springStrength, float newDamping) {
        mass = newMass;
        distance = newDistance;
        springConstant = springStrength;
        damping = newDamping;
        velocity = 0.f;
    }
    void AddForce(float force) { velocity += force; }
    // A spring without mass has no motion: it would divide by zero.
    bool Valid() const { return mass > 0.f; }
    // The new distance after dt seconds; a massless spring stays where it is.
    float Calculate(float timeStep) {
        if (!Valid()) return distance;
        springForce = -springConstant * distance - velocity * damping;
        acceleration = springForce / mass;
        velocity += acceleration * timeStep;
        distance += velocity * timeStep;
        return distance;
    }
};

} // namespace Game
