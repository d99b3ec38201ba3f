#pragma once

#include <vector>

#include "core/FormaCuerpo.h"

// The creature's three bodies and where its eyes, mouth, cheeks, ears, fins and feet sit on
// each, with the meshes that follow each body's surface.
namespace content {

// By the genome's Forma: a round chubby blob with little round ears, a pear with a tummy
// and cat's ears, a tall bean with long ears. Made once per process.
const std::vector<FormaCuerpo>& BodyLayouts();

// The steps an eyelid closes by: eyelid mesh k covers (k + 1) / kEyelidSteps of the eye.
inline constexpr int kEyelidSteps = 5;

}  // namespace content
