// The candidates: the batch as drawn, browsing it both ways across the wrap, a new batch,
// how a record is shown, the slide back into place, the head that follows the finger and
// the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "scenes/content/CreatureContent.h"
#include "tests/selection/SeleccionFixture.h"

namespace {

using selection_tests::kPorDefecto;
using selection_tests::MismoAdn;
using selection_tests::Seleccion;

// One record drawn the way the candidate draws it, from a generator of our own.
MiAdn Dibuja(engine::Random& r) {
  MiAdn a;
  const float ojoR = r.Range(0.1f, 1.0f);
  const float ojoG = r.Range(0.1f, 1.0f);
  const float ojoB = r.Range(0.1f, 1.0f);
  const float pielR = r.Range(0.1f, 1.0f);
  const float pielG = r.Range(0.1f, 1.0f);
  const float pielB = r.Range(0.1f, 1.0f);
  a.ColorOjo = {ojoR, ojoG, ojoB, 1.0f};
  a.ColorPiel = {pielR, pielG, pielB, 1.0f};
  a.SepOjos = r.Range(0, 3);
  a.TamOjo = r.Range(85, 115);
  a.Aspecto = r.Range(85, 115);
  a.Forma = r.Range(0, 3);
  a.Piel = r.Range(0, 5);
  a.Boca = r.Range(0, 4);
  return a;
}

// The model wears record c: body mesh, skin, colour, eyes and width from the start scale.
void MuestraRegistro(const Seleccion& fx, int c) {
  const animabixo& a = fx.Candidato();
  const MiAdn& r = a.ADN[static_cast<std::size_t>(c)];
  EXPECT_EQ(a.Info->text, std::to_string(c + 1) + " / " + std::to_string(a.NumBixos));
  EXPECT_EQ(a.Meshgato->mesh, content::BodyMeshes()[static_cast<std::size_t>(r.Forma)]);
  EXPECT_EQ(a.Meshgato->material()->mainTexture, content::SkinTextures()[static_cast<std::size_t>(r.Piel)]);
  EXPECT_EQ(a.Meshgato->material()->color, r.ColorPiel);
  EXPECT_EQ(a.matOjos->mainTexture, content::EyeTextures()[static_cast<std::size_t>(r.SepOjos)]);
  const glm::vec3 escala = a.transform().LocalScale();
  EXPECT_FLOAT_EQ(escala.x, static_cast<float>(r.Aspecto) / 100.0f * 4.0f);
  EXPECT_FLOAT_EQ(escala.y, 4.0f);
  EXPECT_FLOAT_EQ(escala.z, 4.0f);
}

TEST(Candidatos, TheFirstOfTheBatchIsTheDefaultAndTheOthersAreDrawnInOrder) {
  for (const std::uint64_t seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE(seed);
    Seleccion fx(seed);
    fx.Abre();
    const animabixo& a = fx.Candidato();
    ASSERT_EQ(a.ADN.size(), 100u);
    EXPECT_EQ(a.NumBixos, 100);
    EXPECT_EQ(a.Bixoactual, 0);
    EXPECT_TRUE(MismoAdn(a.ADN[0], kPorDefecto));
    EXPECT_TRUE(MismoAdn(a.AdnOrig, kPorDefecto));

    // Record 0 is drawn too before the default replaces it: the draws run through all 100.
    engine::Random ref(seed);
    Dibuja(ref);
    std::set<int> formas;
    for (std::size_t n = 1; n < a.ADN.size(); ++n) {
      const MiAdn& r = a.ADN[n];
      EXPECT_TRUE(MismoAdn(r, Dibuja(ref))) << "record " << n;
      for (float c : {r.ColorOjo.r, r.ColorOjo.g, r.ColorOjo.b, r.ColorPiel.r, r.ColorPiel.g, r.ColorPiel.b}) {
        EXPECT_GE(c, 0.1f);
        EXPECT_LE(c, 1.0f);
      }
      EXPECT_EQ(r.ColorOjo.a, 1.0f);
      EXPECT_EQ(r.ColorPiel.a, 1.0f);
      EXPECT_TRUE(r.SepOjos >= 0 && r.SepOjos < 3) << r.SepOjos;
      EXPECT_TRUE(r.TamOjo >= 85 && r.TamOjo < 115) << r.TamOjo;
      EXPECT_TRUE(r.Aspecto >= 85 && r.Aspecto < 115) << r.Aspecto;
      EXPECT_TRUE(r.Forma >= 0 && r.Forma < 3) << r.Forma;
      EXPECT_TRUE(r.Piel >= 0 && r.Piel < 5) << r.Piel;
      EXPECT_TRUE(r.Boca >= 0 && r.Boca < 4) << r.Boca;
      formas.insert(r.Forma);
    }
    EXPECT_EQ(formas.size(), 3u);
    // Nothing else drew from the generator during the start.
    EXPECT_EQ(fx.engine.random().Next(), ref.Next());

    // The start: sitting, hopping in, and the default creature on the model.
    EXPECT_TRUE(a.anim->GetBool("Sentado"));
    EXPECT_EQ(a.anim->CurrentState(), "A_Salta");
    EXPECT_TRUE(fx.engine.log().Contains("bixo n: 0"));
    MuestraRegistro(fx, 0);
    EXPECT_EQ(a.EscalaAct, glm::vec3(4.0f));
    EXPECT_EQ(fx.Errores(), 0u);
  }
}

TEST(Candidatos, ANewBatchStartsAgainWithTheDefaultFarAway) {
  Seleccion fx(3);
  fx.Abre();
  animabixo& a = fx.Candidato();
  fx.Toca("BtnAdelante");
  fx.Toca("BtnAdelante");
  ASSERT_EQ(a.Bixoactual, 2);
  const std::vector<MiAdn> antes = a.ADN;

  engine::Random ref(3);
  for (int n = 0; n < 100; ++n) Dibuja(ref);
  const std::size_t beeps = fx.Sonados("Beep");
  fx.engine.Invoke(a, "Regenera");

  EXPECT_EQ(a.Bixoactual, 0);
  EXPECT_EQ(fx.Sonados("Beep"), beeps + 1);
  EXPECT_FLOAT_EQ(a.transform().Position().z, 10.0f);
  ASSERT_EQ(a.ADN.size(), 100u);
  EXPECT_TRUE(MismoAdn(a.ADN[0], kPorDefecto));
  Dibuja(ref);
  for (std::size_t n = 1; n < a.ADN.size(); ++n) EXPECT_TRUE(MismoAdn(a.ADN[n], Dibuja(ref))) << "record " << n;
  EXPECT_FALSE(MismoAdn(a.ADN[1], antes[1]));
  MuestraRegistro(fx, 0);
  EXPECT_EQ(a.anim->CurrentState(), "A_Salta");
}

TEST(Candidatos, BrowsingWrapsAroundBothWays) {
  struct Case {
    int desde;
    const char* boton;
    int hasta;
  };
  const std::vector<Case> cases = {
      {0, "BtnAtras", 99}, {99, "BtnAdelante", 0}, {5, "BtnAdelante", 6}, {5, "BtnAtras", 4}, {1, "BtnAtras", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.boton) + " from " + std::to_string(k.desde));
    Seleccion fx;
    fx.Abre();
    animabixo& a = fx.Candidato();
    a.Bixoactual = k.desde;
    const std::size_t beeps = fx.Sonados("Beep");
    fx.Toca(k.boton);
    EXPECT_EQ(a.Bixoactual, k.hasta);
    EXPECT_EQ(fx.Sonados("Beep"), beeps + 1);
    MuestraRegistro(fx, k.hasta);
    EXPECT_TRUE(fx.engine.log().Contains("bixo n: " + std::to_string(a.ADN[static_cast<std::size_t>(k.hasta)].Forma)));
    // The number is on the screen.
    fx.Step();
    bool drawn = false;
    const std::string numero = std::to_string(k.hasta + 1) + " / 100";
    for (const std::string& t : fx.engine.DrawnTexts()) drawn = drawn || t == numero;
    EXPECT_TRUE(drawn);
  }
}

TEST(Candidatos, ShowingARecordTakesTheWidthFromTheStartScaleAndKeepsIt) {
  Seleccion fx;
  fx.Abre();
  animabixo& a = fx.Candidato();
  a.ADN[3].Aspecto = 85;
  a.FijaAdn(3);
  EXPECT_EQ(a.transform().LocalScale(), glm::vec3(3.4f, 4.0f, 4.0f));
  EXPECT_EQ(a.EscalaAct, glm::vec3(4.0f));
  a.ADN[4].Aspecto = 110;
  a.FijaAdn(4);
  EXPECT_FLOAT_EQ(a.transform().LocalScale().x, 4.4f);
  a.FijaAdn(0);
  EXPECT_EQ(a.transform().LocalScale(), glm::vec3(4.0f));
  EXPECT_EQ(a.EscalaAct, glm::vec3(4.0f));
}

TEST(Candidatos, AnIndexOutsideItsListLeavesThatPartAsBuilt) {
  Seleccion fx;
  fx.Abre();
  animabixo& a = fx.Candidato();
  const auto mesh = a.Meshgato->mesh;
  const auto skin = a.Meshgato->material()->mainTexture;
  const auto eyes = a.matOjos->mainTexture;
  a.ADN[7] = MiAdn{.ColorPiel = {0.2f, 0.3f, 0.4f, 1.0f}, .SepOjos = 3, .Aspecto = 90, .Forma = 7, .Piel = -1};
  a.FijaAdn(7);
  EXPECT_EQ(a.Meshgato->mesh, mesh);
  EXPECT_EQ(a.Meshgato->material()->mainTexture, skin);
  EXPECT_EQ(a.matOjos->mainTexture, eyes);
  // What is in range still shows.
  EXPECT_EQ(a.Meshgato->material()->color, (engine::Color{0.2f, 0.3f, 0.4f, 1.0f}));
  EXPECT_FLOAT_EQ(a.transform().LocalScale().x, 3.6f);
  EXPECT_TRUE(fx.engine.log().Contains("Forma 7 is outside the 3 body meshes"));
  EXPECT_TRUE(fx.engine.log().Contains("Piel -1 is outside the 5 skin textures"));
  EXPECT_TRUE(fx.engine.log().Contains("SepOjos 3 is outside the 3 eye textures"));

  // A record that is not in the batch changes nothing and says so.
  for (int c : {-1, 100}) {
    a.FijaAdn(c);
    EXPECT_EQ(a.Info->text, "8 / 100");
    EXPECT_TRUE(fx.ExpectError("FijaAdn: there is no genome record " + std::to_string(c)));
  }
}

TEST(Candidatos, AnEmptyBatchIsRefusedWithOneCandidateLeft) {
  Seleccion fx;
  fx.Load("seleccionaCriatura");
  fx.Candidato().NumBixos = 0;
  fx.Step();
  animabixo& a = fx.Candidato();
  EXPECT_EQ(a.NumBixos, 1);
  ASSERT_EQ(a.ADN.size(), 1u);
  EXPECT_TRUE(MismoAdn(a.ADN[0], kPorDefecto));
  EXPECT_TRUE(fx.ExpectError("NumBixos 0 leaves no candidate; 1 is used"));
  for (const char* boton : {"BtnAdelante", "BtnAtras"}) {
    fx.Toca(boton);
    EXPECT_EQ(a.Bixoactual, 0);
  }
}

TEST(Candidatos, APushedBackCandidateSlidesForwardIntoPlace) {
  struct Case {
    const char* op;
    float z;
  };
  for (const Case& k : std::vector<Case>{{"Adelante", 2.0f}, {"Atras", 2.0f}, {"Regenera", 10.0f}}) {
    SCOPED_TRACE(k.op);
    Seleccion fx;
    fx.Abre();
    animabixo& a = fx.Candidato();
    const glm::vec3 inicio = a.PosInicial;
    ASSERT_LT(inicio.z, 2.0f);
    fx.engine.Invoke(a, k.op);
    EXPECT_FLOAT_EQ(a.transform().Position().z, k.z);
    EXPECT_FLOAT_EQ(a.transform().Position().x, inicio.x);
    EXPECT_FLOAT_EQ(a.transform().Position().y, inicio.y);

    // Further from the camera, so smaller on the screen; then it comes back.
    const engine::Camera& camera = *fx.engine.MainCamera();
    EXPECT_GT(camera.WorldToViewportPoint(a.transform().Position()).z, camera.WorldToViewportPoint(inicio).z);
    fx.Step();
    EXPECT_NEAR(a.transform().Position().z, k.z + (inicio.z - k.z) * 3.0f * fx.kFrame, 1e-5f);
    float antes = a.transform().Position().z;
    for (int i = 0; i < 600; ++i) {
      fx.Step();
      const float z = a.transform().Position().z;
      ASSERT_LE(z, antes);
      ASSERT_GE(z, inicio.z);
      antes = z;
    }
    EXPECT_NEAR(antes, inicio.z, 1e-3f);
  }
}

TEST(Candidatos, TheHeadFollowsAHeldFingerAndComesBackOnRelease) {
  Seleccion fx;
  fx.Abre();
  animabixo& a = fx.Candidato();
  engine::Transform& gatito = fx.Objeto("Gatito").transform();
  const glm::quat cabeza = gatito.LocalRotation();
  EXPECT_EQ(a.Cabeza, cabeza);

  const engine::Camera& camera = *fx.engine.MainCamera();
  for (const glm::vec2 dedo : {glm::vec2(120.0f, 1000.0f), glm::vec2(600.0f, 500.0f)}) {
    fx.engine.input().PressPointer(dedo);
    fx.Step(3);
    const glm::vec3 punto((360.0f - dedo.x) / 10.0f, (640.0f - dedo.y) / 10.0f,
                          camera.transform().Position().z / 10.0f);
    const glm::vec3 mira = -camera.WorldToViewportPoint(punto);
    const glm::quat esperada = engine::LookRotation(mira - gatito.Position());
    EXPECT_GT(std::abs(glm::dot(gatito.Rotation(), esperada)), 1.0f - 1e-5f);
    EXPECT_LT(std::abs(glm::dot(gatito.LocalRotation(), cabeza)), 1.0f - 1e-4f);
    fx.engine.input().ReleasePointer();
    fx.Step();
    EXPECT_GT(std::abs(glm::dot(gatito.LocalRotation(), cabeza)), 1.0f - 1e-6f);
  }
}

TEST(Candidatos, AFingerHeldOnAButtonDoesNotTurnTheHead) {
  Seleccion fx;
  fx.Abre();
  engine::Transform& gatito = fx.Objeto("Gatito").transform();
  const glm::quat cabeza = gatito.LocalRotation();
  const auto* boton = fx.Objeto("BtnAdoptar").GetComponent<engine::RectTransform>();
  fx.engine.input().PressPointer(boton->Rect().Center());
  fx.Step(3);
  EXPECT_EQ(gatito.LocalRotation(), cabeza);
  // Dragged off the button it is still the button's press.
  fx.engine.input().MovePointer({120.0f, 1000.0f});
  fx.Step(3);
  EXPECT_EQ(gatito.LocalRotation(), cabeza);
  fx.engine.input().ReleasePointer();
  fx.Step();
  EXPECT_EQ(gatito.LocalRotation(), cabeza);
}

TEST(Candidatos, AFlyingCandidateRisesAlongItsUpAndDoesNothingElse) {
  Seleccion fx;
  fx.Abre();
  animabixo& a = fx.Candidato();
  fx.engine.Invoke(a, "Adelante");
  fx.engine.Invoke(a, "Despegar");
  EXPECT_TRUE(a.Despega);
  const glm::vec3 p = a.transform().Position();
  const glm::vec3 up = a.transform().Up();
  const glm::quat rot = a.transform().LocalRotation();
  fx.engine.input().PressPointer({100.0f, 1100.0f});
  fx.Step(10);
  // No slide back and no turning to the finger while it flies.
  const glm::vec3 esperada = p + up * (22.0f * fx.kFrame * 10.0f);
  EXPECT_NEAR(glm::distance(a.transform().Position(), esperada), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(a.transform().Position().z, 2.0f);
  EXPECT_EQ(a.transform().LocalRotation(), rot);
}

TEST(Candidatos, TheBackKeyReturnsToTheStartMenuWhateverIsGoingOn) {
  struct Toque {
    const char* boton;
    double espera;  // seconds after the tap
  };
  struct Case {
    const char* cuando;
    std::vector<Toque> toques;
    float panelX;
    bool despega;
  };
  const std::vector<Case> cases = {
      {"browsing", {{"BtnAdelante", 0.1}}, 507.0f, false},
      {"the naming panel is shown", {{"BtnAdoptar", 1.0}}, 0.0f, false},
      // Still well inside the screen: the name has not been handed over yet.
      {"the candidate flies off", {{"BtnAdoptar", 1.0}, {"BtnConfirmar", 0.05}}, -1.0f, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cuando);
    Seleccion fx;
    fx.Abre();
    fx.Controles().Nombre->text = "Pip";
    for (const Toque& t : k.toques) {
      fx.Toca(t.boton);
      fx.StepSeconds(t.espera);
    }
    if (k.panelX >= 0.0f) {
      EXPECT_EQ(fx.PanelX(), k.panelX);
    }
    EXPECT_EQ(fx.Candidato().Despega, k.despega);
    fx.Atras();
    EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
    EXPECT_FALSE(fx.prefs.HasKey("Nacimiento"));
    EXPECT_FALSE(fx.prefs.HasKey("Nombre"));
  }
}

}  // namespace
