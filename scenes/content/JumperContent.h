#pragma once

#include <memory>

#include "engine/RenderModel.h"

// The jumper's scenery: grassy platforms, the meadow it starts on, twinkling stars and the
// little birds that fly past.
namespace content {

// A platform's plank: 1 x 4 x 1 before the game squashes its height to 0.12 of that, so it
// reads as a thick rounded plank at phone size. Its top is at +2 (+0.24 once squashed).
std::shared_ptr<engine::Mesh> PlankMesh();
std::shared_ptr<engine::Material> PlankMaterial();
// A sliding platform's: sunny orange, so the player sees which ones move.
std::shared_ptr<engine::Material> SlidingPlankMaterial();
// The meadow under the start: a wide green box.
std::shared_ptr<engine::Material> MeadowMaterial();
// A star lying in the xz plane facing +y, 3 units across (the game stands it up and sizes it).
std::shared_ptr<engine::Mesh> StarMesh();
std::shared_ptr<engine::Material> StarMaterial();
// A bird's body, wing and beak, facing -x.
std::shared_ptr<engine::Mesh> BirdBody();
std::shared_ptr<engine::Mesh> BirdWing();
std::shared_ptr<engine::Mesh> BirdBeak();
std::shared_ptr<engine::Material> BirdMaterial();
std::shared_ptr<engine::Material> BeakMaterial();
std::shared_ptr<engine::Material> BirdEyeMaterial();

}  // namespace content
