#pragma once
#include <glm/vec2.hpp>

#include <cmath>

namespace bridgehold::Norms {

// The taxicab length: the distance measure of enemy and tower reach, cheaper than a square root
// and matching the square lanes the enemies walk on.
inline float Taxi2D(const glm::vec2& vector) { return std::abs(vector.x) + std::abs(vector.y); }

} // namespace bridgehold::Norms
