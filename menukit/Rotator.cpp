#include "menukit/Rotator.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

void Rotator::Update() { transform().Rotate(upVec * time().DeltaTime() * rotationSpeed * direction); }
