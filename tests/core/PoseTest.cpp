// The creature's pose: every state and posture of its state machine shows on the body, the
// cross-fades blend them, it breathes, blinks and sleeps with its eyes shut, and all of it
// moves only the body node and its parts, never the creature object its behaviour moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PoseCriatura.h"
#include "engine/RenderModel.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/content/CreatureShapes.h"
#include "tests/core/CreatureFixture.h"

namespace {

using creature_tests::Sala;

// Everything the pose moves, as numbers: the body node and the parts under it.
std::vector<float> Pose(const PoseCriatura& p) {
  std::vector<float> out;
  auto add = [&out](const engine::Transform& t) {
    const glm::vec3 pos = t.LocalPosition();
    const glm::quat rot = t.LocalRotation();
    const glm::vec3 scale = t.LocalScale();
    out.insert(out.end(), {pos.x, pos.y, pos.z, rot.x, rot.y, rot.z, rot.w, scale.x, scale.y, scale.z});
  };
  for (const engine::MeshRenderer* r : {p.Cuerpo, p.AletaD, p.AletaI, p.PieD, p.PieI, p.OrejaD, p.OrejaI}) add(r->transform());
  out.push_back(p.Parpados->mesh ? 1.0f : 0.0f);
  out.push_back(p.Boca->material()->mainTexture == p.BocaNormal ? 0.0f : 1.0f);
  return out;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0.0f;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) d += std::abs(a[i] - b[i]);
  return d;
}

struct Posada : Sala {
  Posada() {
    criatura = &Abre("principal");
    pose = dynamic_cast<PoseCriatura*>(engine.FindBehaviour("PoseCriatura"));
  }
  bixoprincipal* criatura = nullptr;
  PoseCriatura* pose = nullptr;
};

constexpr const char* kEstados[] = {"A_Salta", "A_punch_M", "Tumbadito", "D_chodai",
                                    "A_play",  "A_hang",    "A_eat",     "A_jump_idle"};

TEST(Pose, EveryStateAndPostureOfTheCreatureHasOne) {
  EXPECT_TRUE(PoseCriatura::PoseDeEstado("Idle", 0.5f, 1.0f));
  for (const char* e : kEstados) EXPECT_TRUE(PoseCriatura::PoseDeEstado(e, 0.5f, 1.0f)) << e;
  for (std::string_view p : bixoprincipal::kPosturas) EXPECT_TRUE(PoseCriatura::PoseDePostura(p, 1.0f)) << p;
  EXPECT_FALSE(PoseCriatura::PoseDeEstado("Baila", 0.5f, 1.0f));
}

// Each action and posture looks clearly different from idling at the same moment.
TEST(Pose, EachStateAndPostureShowsOnTheBody) {
  struct Case {
    std::string nombre;
    bool postura;
  };
  std::vector<Case> cases;
  for (const char* e : kEstados) cases.push_back({e, false});
  for (std::string_view p : bixoprincipal::kPosturas) cases.push_back({std::string(p), true});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nombre);
    Posada quieta;
    Posada posada;
    if (k.postura) {
      posada.criatura->anim->SetBool(k.nombre, true);
    } else {
      posada.criatura->anim->CrossFade(k.nombre, 0.2f);
    }
    quieta.StepSeconds(0.45);
    posada.StepSeconds(0.45);
    EXPECT_EQ(posada.pose->Estado, k.postura ? "Idle" : k.nombre);
    EXPECT_GT(Distance(Pose(*quieta.pose), Pose(*posada.pose)), 0.12f);
    EXPECT_EQ(posada.Errores(), 0u);
  }
}

TEST(Pose, TheCrossFadeBlendsFromOnePoseToTheNext) {
  Posada fx;
  const float idle = fx.pose->Cuerpo->transform().LocalScale().y;
  // Lying down flattens the body; the fade takes 0.2 of the state's 1.6 s.
  fx.criatura->anim->CrossFade("Tumbadito", 0.2f);
  std::vector<float> heights;
  for (int i = 0; i < 4; ++i) {
    fx.StepSeconds(0.08);
    heights.push_back(fx.pose->Cuerpo->transform().LocalScale().y);
  }
  EXPECT_LT(heights[3], idle - 0.1f);
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i], heights[i - 1] - 0.005f) << i;
  fx.StepSeconds(0.5);
  EXPECT_NEAR(fx.pose->Cuerpo->transform().LocalScale().y, 0.74f, 0.03f);
  // At its end the state machine fades back to idle, and so does the body.
  fx.StepSeconds(1.5);
  EXPECT_EQ(fx.criatura->anim->CurrentState(), "Idle");
  EXPECT_NEAR(fx.pose->Cuerpo->transform().LocalScale().y, 1.0f, 0.03f);
}

// Two runs of the same play, one with the pose switched off: the creature object goes through
// exactly the same positions, turns and scales, while the body under it moves.
TEST(Pose, MovesOnlyTheBodyNeverTheCreatureObject) {
  Posada posada;
  Posada sinPose;
  sinPose.pose->SetEnabled(false);
  const std::vector<float> quieto = Pose(*sinPose.pose);
  std::vector<std::vector<float>> cuerpo;
  auto paso = [&](auto&& accion) {
    accion(posada);
    accion(sinPose);
    const engine::Transform& a = posada.criatura->transform();
    const engine::Transform& b = sinPose.criatura->transform();
    ASSERT_EQ(a.LocalPosition(), b.LocalPosition());
    ASSERT_EQ(a.LocalRotation(), b.LocalRotation());
    ASSERT_EQ(a.LocalScale(), b.LocalScale());
    ASSERT_EQ(posada.criatura->EscalaAct, sinPose.criatura->EscalaAct);
    cuerpo.push_back(Pose(*posada.pose));
  };
  // Petting (a random action), looking at a press beside it, a jump, a belly roll, chewing.
  for (int i = 0; i < 40; ++i) paso([](Posada& f) { f.Manten(f.EnPantalla("criatura"), 1); });
  paso([](Posada& f) { f.Suelta(); });
  for (int i = 0; i < 10; ++i) paso([](Posada& f) { f.Manten({150.0f, 300.0f}, 1); });
  paso([](Posada& f) { f.Suelta(); });
  paso([](Posada& f) {
    f.criatura->Salta();
    f.Step();
  });
  for (int i = 0; i < 90; ++i) paso([](Posada& f) { f.Step(); });
  paso([](Posada& f) {
    f.criatura->anim->SetBool("Panza", true);
    f.criatura->Mastica();
    f.Step();
  });
  for (int i = 0; i < 30; ++i) paso([](Posada& f) { f.Step(); });
  EXPECT_EQ(posada.criatura->Saltando, 0);
  // The body did move meanwhile, and only where the pose is on.
  float moved = 0.0f;
  for (const auto& c : cuerpo) moved = std::max(moved, Distance(c, cuerpo.front()));
  EXPECT_GT(moved, 0.5f);
  EXPECT_EQ(Pose(*sinPose.pose), quieto);
}

TEST(Pose, TheCreatureBreathes) {
  auto escalas = [](float respiro) {
    Posada fx;
    fx.pose->Respiro = respiro;
    fx.pose->Parpadeo = 1e6f;
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 240; ++i) {
      fx.Step();
      const float y = fx.pose->Cuerpo->transform().LocalScale().y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    return hi - lo;
  };
  // Idling, only the breath changes the body's height: a slow pulse of a few percent.
  EXPECT_GT(escalas(3.2f), 0.035f);
  EXPECT_LT(escalas(3.2f), 0.06f);
  EXPECT_LT(escalas(1e6f), 0.002f);
}

TEST(Pose, ItBlinksNowAndThenAndSleepsWithItsEyesShut) {
  Posada fx;
  int cerrados = 0;
  for (int i = 0; i < 600; ++i) {
    fx.Step();
    cerrados += fx.pose->Parpados->mesh ? 1 : 0;
  }
  // A blink every few seconds, each a few frames long: shut a small part of the time.
  EXPECT_GT(cerrados, 4);
  EXPECT_LT(cerrados, 60);

  Sala dormitorio;
  dormitorio.Abre("habitacion");
  const auto* pose = dynamic_cast<PoseCriatura*>(dormitorio.engine.FindBehaviour("PoseCriatura"));
  ASSERT_NE(pose, nullptr);
  for (int i = 0; i < 120; ++i) {
    dormitorio.Step();
    ASSERT_EQ(pose->Parpados->mesh, pose->Formas.front().parpados.back()) << i;
  }
  EXPECT_LT(pose->Cuerpo->transform().LocalScale().y, 0.9f);  // curled up
}

TEST(Pose, ThePartsFollowEachBodyAndItsWidth) {
  const auto& layouts = content::BodyLayouts();
  for (int forma = 0; forma < 3; ++forma) {
    SCOPED_TRACE(forma);
    for (int aspecto : {85, 114}) {
      Sala fx;
      fx.prefs.SetInt("Forma", forma);
      fx.prefs.SetInt("Aspecto", aspecto);
      fx.prefs.SetFloat("ColorPiela", 1.0f);
      fx.Abre("principal");
      const auto* pose = dynamic_cast<PoseCriatura*>(fx.engine.FindBehaviour("PoseCriatura"));
      const FormaCuerpo& f = layouts[static_cast<std::size_t>(forma)];
      EXPECT_EQ(pose->Cuerpo->mesh, f.cuerpo);
      EXPECT_EQ(pose->Ojos->mesh, f.ojos);
      EXPECT_EQ(pose->Boca->mesh, f.boca);
      EXPECT_EQ(pose->OrejaD->mesh, f.oreja);
      EXPECT_EQ(pose->OrejaD->transform().LocalPosition(), f.posOreja);
      // The ears are children of the body, so the creature's width reaches them too.
      const float apart = glm::distance(pose->OrejaD->transform().Position(), pose->OrejaI->transform().Position());
      EXPECT_NEAR(apart, 2.0f * f.posOreja.x * 4.0f * static_cast<float>(aspecto) / 100.0f, 0.05f);
    }
  }
}

TEST(Pose, TheBellyRollLiesBackWithPawsUpAndEyesShut) {
  Posada fx;
  fx.criatura->anim->SetBool("Panza", true);
  fx.StepSeconds(0.5);
  const glm::quat giro = fx.pose->Cuerpo->transform().LocalRotation();
  const glm::vec3 arriba = giro * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_LT(arriba.y, 0.85f);  // tipped well over
  EXPECT_LT(arriba.z, -0.4f);  // onto its back, the belly up
  EXPECT_EQ(fx.pose->Parpados->mesh, fx.pose->Formas.front().parpados.back());
  EXPECT_EQ(fx.pose->Boca->material()->mainTexture, fx.pose->BocaRisa);
  EXPECT_GT(fx.pose->PieD->transform().LocalPosition().y, fx.pose->Formas.front().posPie.y + 0.02f);
  // The posture ends (as every release ends it): it rolls back onto its feet.
  fx.criatura->LimpiaPosturas();
  fx.StepSeconds(0.5);
  EXPECT_GT((fx.pose->Cuerpo->transform().LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f)).y, 0.98f);
}

TEST(Pose, AStateWithoutAPoseIdlesAndSaysSoOnce) {
  Sala fx;
  fx.AddScene("estado raro", [](engine::Engine& e) {
    scenes::BuildRoomCamera(e);
    bixoprincipal& c = scenes::BuildCreature(e, "criaturajump");
    c.anim->AddState({"Baila", 1.0f, true, "", ""});
  });
  bixoprincipal& c = fx.Abre("estado raro");
  c.anim->Play("Baila");
  fx.StepSeconds(0.5);
  EXPECT_EQ(fx.engine.log().CountContaining("the state \"Baila\" has no pose"), 1u);
  EXPECT_EQ(fx.Errores(), 0u);
}

}  // namespace
