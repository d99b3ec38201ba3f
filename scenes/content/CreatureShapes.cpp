/*
 * Turns three hand-tuned body designs into finished layouts of meshes, positions and turns.
 * MakeLayouts describes each body as a profile, a function from an angle at the top (0) down to
 * the bottom (pi) giving radius and height, and lists where the parts go. Lay then builds the
 * parts of one design, laying the eyes, mouth, cheeks and eyelids on the same BodyShape that makes
 * the body mesh, so they follow its curve. BodyLayouts runs all this on its first call and hands
 * out the stored result afterwards.
 */
#include "scenes/content/CreatureShapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/RenderModel.h"
#include "scenes/content/BodyShape.h"
#include "scenes/content/Meshes.h"

namespace content {

namespace {

constexpr float kBase = -0.25f;  // the floor under the creature, in body units

// Raises the size and puts the sign back, since std::pow gives NaN for a negative base with a
// fractional exponent; Power(-0.5, 0.83) is about -0.56.
float Power(float value, float p) { return std::copysign(std::pow(std::abs(value), p), value); }

// A profile for a rounded body: a superellipse of this radius whose top and bottom halves
// have their own heights; a larger `fullness` makes it boxier (2 is an ellipse).
BodyShape::Profile Rounded(float radius, float top, float bottom, float fullness) {
  const float p = 2.0f / fullness;
  return [=](float theta) {
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // At pi the float sine can come out a hair below zero, so it is held at 0 before the power to
    // keep NaN out of the bottom pole.
    return glm::vec2(radius * std::pow(std::max(s, 0.0f), p), (c >= 0.0f ? top : bottom) * Power(c, p));
  };
}

std::shared_ptr<engine::Mesh> Share(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

engine::Mesh Moved(engine::Mesh mesh, glm::vec3 by) {
  for (glm::vec3& p : mesh.positions) p += by;
  return mesh;
}

enum class Ears { Round, Cat, Long };

// One body and where its parts go: the eyes, mouth and cheeks as rectangles of the face
// (the creature's right ones), the ear root by its height and its angle round the body
// from the side (0) to the front (90), the fins' height, the right foot's place.
struct Design {
  const char* name = "";
  BodyShape body;
  DecalRect eye{};
  DecalRect mouth{};
  DecalRect cheek{};
  Ears ears = Ears::Round;
  float earHeight = 0.0f;
  float earAround = 90.0f;
  glm::vec3 earTurn{0.0f};
  float finHeight = 0.0f;
  glm::vec2 foot{0.0f};  // x and z
};

engine::Mesh EarMesh(Ears ears, bool inside) {
  // The inner ear is the outer one at 0.62 of its size, pushed forward in z so that it shows. For
  // the round ear its front reaches 0.022 * 0.62 + 0.016 = 0.030, past the outer ear's 0.022; a
  // larger cut in k or a smaller push could bury it.
  const float k = inside ? 0.62f : 1.0f;
  switch (ears) {
    case Ears::Round:
      return Moved(MakeEllipsoid(inside ? "OrejaRedondaDentro" : "OrejaRedonda", glm::vec3(0.05f, 0.045f, 0.022f) * k, 8, 14),
                   {0.0f, 0.035f, inside ? 0.016f : 0.0f});
    case Ears::Cat: {
      // A rounded cone: its radius grows from a sharp tip to a round base.
      const BodyShape cone(
          [k](float theta) {
            const float c = std::cos(theta);
            // The tip is at theta 0, at height 0.13 * k, and the base at pi, at -0.006 * k. The
            // power term runs from 0 to 1 between them and keeps the tip narrow.
            return glm::vec2(0.058f * k * std::sin(theta) * std::pow((1.0f - c) * 0.5f, 0.8f), (0.062f + 0.068f * c) * k);
          },
          1.0f, 0.42f, 96);
      return Moved(cone.MakeMesh(inside ? "OrejaGatoDentro" : "OrejaGato", 10, 14),
                   {0.0f, inside ? 0.012f : 0.0f, inside ? 0.017f : 0.0f});
    }
    case Ears::Long:
      return Moved(MakeEllipsoid(inside ? "OrejaLargaDentro" : "OrejaLarga", glm::vec3(0.036f, 0.09f, 0.02f) * k, 10, 14),
                   {0.0f, inside ? 0.085f : 0.08f, inside ? 0.015f : 0.0f});
  }
  return {};
}

FormaCuerpo Lay(const Design& d) {
  FormaCuerpo f;
  f.cuerpo = Share(d.body.MakeMesh(d.name, 22, 32));

  engine::Mesh eyes;
  eyes.name = std::string("Ojos") + d.name;
  // Only the right eye is in the design; the left is its mirror in x, and is used again for the
  // eyelids below so lids and eyes stay lined up.
  DecalRect left = d.eye;
  left.centre.x = -left.centre.x;
  AddDecal(eyes, d.body, d.eye, 8, 8);
  AddDecal(eyes, d.body, left, 8, 8);
  f.ojos = Share(std::move(eyes));

  engine::Mesh mouth;
  mouth.name = std::string("Boca") + d.name;
  AddDecal(mouth, d.body, d.mouth, 8, 4);
  f.boca = Share(std::move(mouth));

  engine::Mesh cheeks;
  cheeks.name = std::string("Mejillas") + d.name;
  DecalRect cheekLeft = d.cheek;
  cheekLeft.centre.x = -cheekLeft.centre.x;
  AddDecal(cheeks, d.body, d.cheek, 6, 4);
  AddDecal(cheeks, d.body, cheekLeft, 6, 4);
  f.mejillas = Share(std::move(cheeks));

  // Starts at 1 because there is no mesh for a fully open eye. Entry k - 1 holds closure k /
  // kEyelidSteps, 0.2 up to 1.0 for five steps, and parpados and pestanas must grow together so
  // one index picks a matching lid and lash.
  for (int k = 1; k <= kEyelidSteps; ++k) {
    engine::Mesh lid;
    engine::Mesh lash;
    lid.name = std::string("Parpados") + d.name + std::to_string(k);
    lash.name = std::string("Pestanas") + d.name + std::to_string(k);
    const float closure = static_cast<float>(k) / static_cast<float>(kEyelidSteps);
    AddEyelid(lid, lash, d.body, d.eye, closure);
    AddEyelid(lid, lash, d.body, left, closure);
    f.parpados.push_back(Share(std::move(lid)));
    f.pestanas.push_back(Share(std::move(lash)));
  }

  f.oreja = Share(EarMesh(d.ears, false));
  f.orejaInterior = Share(EarMesh(d.ears, true));
  f.posOreja = d.body.Around(d.earHeight, d.earAround, -0.012f);
  f.giroOreja = d.earTurn;

  // The shift leaves the mesh origin near the fin's inner end, with x from -0.014 to 0.114, so a
  // turn about the origin swings it from its root.
  f.aleta = Share(Moved(MakeEllipsoid("Aleta", {0.064f, 0.029f, 0.044f}, 8, 14), {0.05f, 0.0f, 0.0f}));
  f.posAleta = d.body.Around(d.finHeight, 12.0f, -0.012f);
  f.giroAleta = {0.0f, -25.0f, -38.0f};

  f.pie = Share(MakeEllipsoid("Pie", {0.058f, 0.032f, 0.072f}, 8, 14));
  // Lifted by the foot's own half height, so its sole rests on kBase.
  f.posPie = {d.foot.x, kBase + 0.032f, d.foot.y};

  f.base = kBase;
  // Bottom is a signed height, so the sum gives the middle and the difference the full height. The
  // round body, from -0.208 to 0.228, gets a centre near 0.01 and a half height near 0.218.
  f.centro = {0.0f, (d.body.Top() + d.body.Bottom()) * 0.5f, 0.0f};
  f.radios = {d.body.HalfWidth(), (d.body.Top() - d.body.Bottom()) * 0.5f, d.body.HalfDepth()};
  return f;
}

std::vector<FormaCuerpo> MakeLayouts() {
  const BodyShape bola(Rounded(0.255f, 0.228f, 0.208f, 2.4f), 1.0f, 0.94f);
  const BodyShape pera(
      [](float theta) {
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        // Widens the body downwards and pinches it slightly around c = 0.4: the factor is 0.85
        // there, and about 1.1 at c = -0.5.
        const float tummy = 1.0f - 0.2f * c - 0.07f * std::exp(-((c - 0.4f) / 0.3f) * ((c - 0.4f) / 0.3f));
        return glm::vec2(0.212f * std::pow(std::max(s, 0.0f), 0.9f) * tummy, c >= 0.0f ? 0.245f * c : -0.215f * std::pow(-c, 0.85f));
      },
      1.0f, 0.95f);
  const BodyShape judia(
      [](float theta) {
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        const float p = 2.0f / 2.3f;
        return glm::vec2(0.178f * std::pow(std::max(s, 0.0f), p) * (1.0f - 0.07f * c),
                         c >= 0.0f ? 0.25f * std::pow(c, p) : -0.215f * std::pow(-c, p));
      },
      1.0f, 0.92f);

  // The order is the genome's Forma, so moving a row changes which body a creature gets. Rows fill
  // Design by position, so its fields must keep their order too.
  const std::vector<Design> designs = {
      {"CuerpoBola", bola, {{0.085f, 0.045f}, {0.052f, 0.052f}}, {{0.0f, -0.03f}, {0.046f, 0.023f}},
       {{0.145f, -0.012f}, {0.04f, 0.026f}}, Ears::Round, 0.17f, 55.0f, {0.0f, 0.0f, -28.0f}, -0.05f, {0.1f, 0.075f}},
      {"CuerpoPera", pera, {{0.07f, 0.085f}, {0.048f, 0.048f}}, {{0.0f, 0.024f}, {0.042f, 0.021f}},
       {{0.118f, 0.04f}, {0.036f, 0.024f}}, Ears::Cat, 0.185f, 50.0f, {-8.0f, 0.0f, -22.0f}, -0.06f, {0.095f, 0.085f}},
      {"CuerpoJudia", judia, {{0.062f, 0.1f}, {0.046f, 0.046f}}, {{0.0f, 0.042f}, {0.04f, 0.02f}},
       {{0.108f, 0.058f}, {0.034f, 0.022f}}, Ears::Long, 0.215f, 55.0f, {-6.0f, 0.0f, -14.0f}, -0.03f, {0.082f, 0.07f}},
  };
  std::vector<FormaCuerpo> layouts;
  for (const Design& d : designs) layouts.push_back(Lay(d));
  return layouts;
}

}  // namespace

// The layouts live until the process ends, so callers may keep the reference.
const std::vector<FormaCuerpo>& BodyLayouts() {
  static const std::vector<FormaCuerpo> layouts = MakeLayouts();
  return layouts;
}

}  // namespace content
