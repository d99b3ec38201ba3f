// The bathroom: the faucet fills the tub, then the sponge and the towel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "rooms/AvisoBreve.h"
#include "rooms/TexturaPantalla.h"
#include "rooms/animagrifo.h"
#include "rooms/botonesponjalimp.h"
#include "rooms/botonsponjascr.h"
#include "tests/rooms/RoomsFixture.h"

namespace {

using rooms_tests::Sala;

botonsponjascr& Banio(Sala& fx) { return fx.Del<botonsponjascr>("Esponja"); }
animagrifo& Grifo(Sala& fx) { return fx.Del<animagrifo>("grifo"); }
bool Callada(Sala& fx) { return fx.engine.Find("grifo")->GetComponent<engine::AudioSource>()->mute; }
float Nivel(Sala& fx) { return fx.engine.Find("NivelAgua")->transform().Position().y; }
glm::vec2 Criatura(Sala& fx) { return fx.EnPantalla("criaturabanio") + glm::vec2(0.0f, 40.0f); }

// Opens the bathroom and fills the tub.
void Llena(Sala& fx) {
  fx.Abre("bathroom");
  fx.StepSeconds(1.0);
  fx.Toca(fx.EnPantalla("grifo"));
  fx.StepSeconds(14.0);
}

TEST(BathLayout, TheScaleFactorIsAWholeNumberFromTheDensity) {
  struct Case {
    float dpi;
    float factor;
  };
  for (const Case& k : std::vector<Case>{{0.0f, 1.0f}, {143.0f, 1.0f}, {144.0f, 1.0f}, {320.0f, 2.0f}, {431.0f, 2.0f},
                                         {432.0f, 3.0f}, {480.0f, 3.0f}}) {
    SCOPED_TRACE(k.dpi);
    Sala fx;
    fx.engine.input().SetScreen(720, 1280, k.dpi);
    fx.Abre("bathroom");
    EXPECT_FLOAT_EQ(Banio(fx).scrfactor, k.factor);
    // The sponge at the left edge, its top 120 x factor below the top of the screen.
    const TexturaPantalla::Inset& s = fx.Del<TexturaPantalla>("Esponja").pixelInset();
    EXPECT_FLOAT_EQ(s.x, -360.0f);
    EXPECT_FLOAT_EQ(s.y + s.height, 640.0f - 120.0f * k.factor);
  }
}

TEST(SpongeBath, UnderANotchTheSpongeAndTheTowelSitBelowTheWayOut) {
  // A tall phone whose notch takes the top 120 pixels: the homes move down with the layout
  // area, so a press on the sponge is never a press on "Volver" too. The density sizes the
  // sponge; a low one (a large desktop window) would leave it over the button, so there both
  // come down to just under it, and where the density's place is clear it is kept.
  const struct {
    float dpi;
    bool enSuSitio;  // the density's own place is already clear of the button
  } casos[] = {{160.0f, false}, {287.0f, false}, {288.0f, true}, {420.0f, true}, {640.0f, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dpi);
    Sala fx;
    fx.engine.input().SetScreen(1080, 2340, c.dpi);
    fx.engine.input().SetSafeInsets({.top = 120.0f});
    fx.Abre("bathroom");
    const botonsponjascr& b = Banio(fx);
    const TexturaPantalla::Inset& s = fx.Del<TexturaPantalla>("Esponja").pixelInset();
    EXPECT_FLOAT_EQ(s.x, -540.0f);
    if (c.enSuSitio) {
      EXPECT_FLOAT_EQ(s.y + s.height, 1170.0f - 120.0f - 120.0f * b.scrfactor);
    }
    const auto* volver = fx.engine.Find("BotonVolver")->GetComponent<engine::RectTransform>();
    ASSERT_NE(volver, nullptr);
    const engine::RectTransform::ScreenRect v = volver->Rect();
    // The sponge's and the towel's tops, in screen pixels from the bottom-left, lie under the button.
    EXPECT_LE(1170.0f + s.y + s.height, v.min.y);
    EXPECT_LE(1170.0f + b.PosOrigT.y + 80.0f * b.scrfactor, v.min.y);
  }
}

TEST(Faucet, ATapFillsTheTubAndItClosesItselfWhenFull) {
  Sala fx;
  fx.Abre("bathroom");
  EXPECT_FLOAT_EQ(Nivel(fx), -0.009f);
  EXPECT_FALSE(fx.Del<TexturaPantalla>("Esponja").Enabled());
  fx.StepSeconds(1.0);
  fx.Toca(fx.EnPantalla("grifo"));
  animagrifo& g = Grifo(fx);
  EXPECT_TRUE(g.abierto);
  EXPECT_FALSE(g.ConoInfo->ActiveSelf());
  EXPECT_FALSE(Callada(fx)) << "the water is heard while it runs";
  fx.StepSeconds(5.0);
  EXPECT_NEAR(Nivel(fx), -0.009f + 0.002f * 5.0f, 0.0002f);
  fx.StepSeconds(9.0);
  EXPECT_FALSE(g.abierto);
  EXPECT_TRUE(Callada(fx));
  EXPECT_TRUE(fx.Del<TexturaPantalla>("Esponja").Enabled());
  EXPECT_GE(Nivel(fx), g.nivelAgua);
  EXPECT_LT(Nivel(fx), g.nivelAgua + 0.002f / 60.0f + 1e-6f);
}

TEST(Faucet, AQuickDoubleTapLeavesItClosed) {
  Sala fx;
  fx.Abre("bathroom");
  fx.StepSeconds(1.0);
  fx.Toca(fx.EnPantalla("grifo"));
  fx.Toca(fx.EnPantalla("grifo"));  // the opening clip still plays
  EXPECT_FALSE(Grifo(fx).abierto);
  const float level = Nivel(fx);
  fx.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(Nivel(fx), level);
}

TEST(Faucet, ATapWhileTheHandleStillTurnsClosesItAndClosingSilencesTheWater) {
  Sala fx;
  fx.Abre("bathroom");
  fx.StepSeconds(1.0);
  animagrifo& g = Grifo(fx);
  fx.Toca(fx.EnPantalla("grifo"));
  ASSERT_TRUE(g.abierto);
  fx.StepSeconds(1.0);  // the handle has turned
  fx.Toca(fx.EnPantalla("grifo"));
  EXPECT_FALSE(g.abierto);
  EXPECT_TRUE(Callada(fx));
  // Closed, but the closing turn still plays: the tap closes it again rather than opening.
  fx.Toca(fx.EnPantalla("grifo"));
  EXPECT_FALSE(g.abierto);
  EXPECT_TRUE(Callada(fx));
  fx.StepSeconds(1.0);
  fx.Toca(fx.EnPantalla("grifo"));
  EXPECT_TRUE(g.abierto) << "once the handle rests, a tap opens it";
}

TEST(SpongeBath, AScrubLetGoBeforeItsEndStartsAgainFromNothing) {
  Sala fx;
  Llena(fx);
  botonsponjascr& b = Banio(fx);
  fx.Pulsa(fx.EnPantalla("Esponja"));
  EXPECT_TRUE(b.Pillada);
  fx.Mueve(Criatura(fx), 60);
  EXPECT_NEAR(b.Limpio, 15.0f, 0.01f);
  EXPECT_TRUE(b.Particulas->Emitting());
  EXPECT_TRUE(fx.engine.Find("criaturabanio")->GetComponent<engine::Animator>()->GetBool("SeLame"));
  // Off the creature (onto the wall): the foam stops, the scrub is kept.
  fx.Mueve({360.0f, 1000.0f}, 10);
  EXPECT_FALSE(b.Particulas->Emitting());
  EXPECT_NEAR(b.Limpio, 15.0f, 0.01f);
  fx.Suelta();
  EXPECT_FLOAT_EQ(b.Limpio, 0.0f);
  EXPECT_FALSE(b.Pillada);
  const TexturaPantalla::Inset& s = fx.Del<TexturaPantalla>("Esponja").pixelInset();
  EXPECT_EQ(glm::vec2(s.x, s.y), b.PosOrig) << "the sponge goes home";
}

TEST(SpongeBath, ScrubbingThenDryingWashesTheCreatureOnceHoweverLongTheTowelStays) {
  Sala fx;
  fx.prefs.SetInt("Enfermo", 10);
  Llena(fx);
  botonsponjascr& b = Banio(fx);
  fx.Pulsa(fx.EnPantalla("Esponja"));
  fx.Mueve(Criatura(fx), 401);  // 15 a second: past 100 on the 401st frame
  EXPECT_FLOAT_EQ(b.Limpio, 100.0f);
  EXPECT_EQ(fx.Sonados("LLeno"), 1u);
  EXPECT_TRUE(b.Toalla->Enabled());
  fx.Suelta();
  EXPECT_FLOAT_EQ(b.Limpio, 100.0f);
  EXPECT_FALSE(fx.prefs.HasKey("Suciedad"));

  const float full = Nivel(fx);
  fx.Pulsa(fx.EnPantalla("Toalla"));
  EXPECT_TRUE(b.PilladaT);
  fx.Mueve(Criatura(fx), 400);
  EXPECT_FLOAT_EQ(b.Secado, 100.0f);
  EXPECT_NEAR(Nivel(fx), full - 0.003f * 400.0f / 60.0f, 1e-4f);
  EXPECT_FALSE(fx.prefs.HasKey("Suciedad"));
  fx.Mueve(Criatura(fx), 3);
  EXPECT_EQ(fx.prefs.GetInt("Suciedad"), 100);
  // A plain creature (the default genome) adds 1 a wash.
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 11);
  EXPECT_EQ(fx.Sonados("LLeno"), 2u);
  EXPECT_EQ(fx.backend.Stored().at("Suciedad"), engine::PrefValue{std::int32_t{100}});
  // A towel held on for five more seconds is still the same one bath.
  fx.Mueve(Criatura(fx), 300);
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 11);
  EXPECT_EQ(fx.engine.log().CountContaining("Lavado total"), 1u);
  fx.Suelta();
  // Drying again without a new scrub is no new bath, nor is a scrub in the drained tub; the
  // tub filled again, a new scrub and drying is.
  fx.Pulsa(fx.EnPantalla("Toalla"));
  fx.Mueve(Criatura(fx), 420);
  fx.Suelta();
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 11);
  fx.Pulsa(fx.EnPantalla("Esponja"));
  fx.Mueve(Criatura(fx), 420);
  fx.Suelta();
  fx.Pulsa(fx.EnPantalla("Toalla"));
  fx.Mueve(Criatura(fx), 420);
  fx.Suelta();
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 11);
  fx.Toca(fx.EnPantalla("grifo"));
  fx.StepSeconds(14.0);
  fx.Pulsa(fx.EnPantalla("Esponja"));
  fx.Mueve(Criatura(fx), 420);
  fx.Suelta();
  fx.Pulsa(fx.EnPantalla("Toalla"));
  fx.Mueve(Criatura(fx), 420);
  fx.Suelta();
  EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 12);
}

TEST(SpongeBath, TheScrubsTraceLinesStayOutOfAPlayersLog) {
  struct Case {
    bool traces;
    std::size_t lines;  // "Mouse is down", once a frame the sponge is held: the press and 60 more
  };
  for (const Case& k : {Case{true, 61}, Case{false, 0}}) {
    SCOPED_TRACE(k.traces);
    Sala fx;
    fx.engine.log().SetTraces(k.traces);
    Llena(fx);
    fx.Pulsa(fx.EnPantalla("Esponja"));
    fx.Mueve(Criatura(fx), 60);
    fx.Suelta();
    EXPECT_EQ(fx.engine.log().CountContaining("Mouse is down"), k.lines);
    EXPECT_NEAR(Banio(fx).Limpio, 0.0f, 1e-4f) << "let go early: the scrub starts again either way";
  }
}

TEST(SpongeBath, TheTowelDrainsTheTubNoLowerThanEmpty) {
  Sala fx;
  Llena(fx);
  botonsponjascr& b = Banio(fx);
  b.Toalla->SetEnabled(true);
  b.Limpio = 100.0f;  // scrubbed: the towel dries
  fx.engine.Find("NivelAgua")->transform().SetPosition({0.0f, -0.0085f, 0.2f});
  fx.Pulsa(fx.EnPantalla("Toalla"));
  fx.Mueve(Criatura(fx), 60);
  EXPECT_LE(Nivel(fx), -0.009f);
  EXPECT_GT(Nivel(fx), -0.009f - 0.003f / 60.0f - 1e-6f);
  fx.Suelta();
}

TEST(SpongeBath, TheWaterTiltsWithThePhoneOnceThereIsWaterEnough) {
  Sala fx;
  fx.Abre("bathroom");
  fx.engine.input().SetAcceleration({0.0f, -1.0f, 0.0f});  // held upright
  fx.Step();
  botonsponjascr& b = Banio(fx);
  EXPECT_FLOAT_EQ(b.Agua->transform().Rotation().y, 0.0f) << "an empty tub stays level";
  fx.engine.Find("NivelAgua")->transform().SetPosition({0.0f, 0.012f, 0.2f});
  fx.Step();
  // Looking along (1, 0, 0): a quarter turn whose y part is held to 0.2.
  const glm::quat q = b.Agua->transform().Rotation();
  const glm::quat want = glm::normalize(glm::quat(std::sqrt(0.5f), 0.0f, 0.2f, 0.0f));
  EXPECT_NEAR(std::abs(glm::dot(q, want)), 1.0f, 1e-5f);
  // Tipped forward and sideways: the look has a pitch and a roll, and the water keeps only
  // its turn about the vertical.
  fx.engine.input().SetAcceleration({0.3f, -0.8f, -0.5f});
  fx.Step();
  const glm::quat look = engine::LookRotation({0.8f, 0.3f, -0.5f});
  ASSERT_GT(std::abs(look.x), 0.05f);
  ASSERT_GT(std::abs(look.z), 0.05f);
  const glm::quat tipped = b.Agua->transform().LocalRotation();
  EXPECT_FLOAT_EQ(tipped.x, 0.0f);
  EXPECT_FLOAT_EQ(tipped.z, 0.0f);
  const glm::quat kept = glm::normalize(glm::quat(look.w, 0.0f, std::clamp(look.y, -0.2f, 0.2f), 0.0f));
  EXPECT_NEAR(std::abs(glm::dot(glm::normalize(tipped), kept)), 1.0f, 1e-5f);
}

TEST(SpongeBath, LeavingEarlyStoresNothing) {
  for (bool tecla : {false, true}) {
    SCOPED_TRACE(tecla);
    Sala fx;
    Llena(fx);
    fx.Pulsa(fx.EnPantalla("Esponja"));
    fx.Mueve(Criatura(fx), 100);
    fx.Suelta();
    if (tecla) {
      fx.Tecla(engine::Key::Escape);
    } else {
      fx.Toca(fx.EnPantalla("BotonVolver"));
    }
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    EXPECT_FALSE(fx.prefs.HasKey("Suciedad"));
    EXPECT_FALSE(fx.prefs.HasKey("Enfermo"));
  }
}

TEST(SpongeBath, AStrokeThatDoesNotCountSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(Sala&)> play;  // from a full tub, nothing scrubbed yet
    const char* says;
    float limpio;
    float secado;
  };
  const auto frota = [](Sala& fx, std::string_view tool, int frames) {
    fx.Pulsa(fx.EnPantalla(tool));
    fx.Mueve(Criatura(fx), frames);
    fx.Suelta();
  };
  const std::vector<Case> cases = {
      {"a scrub let go early", [&](Sala& fx) { frota(fx, "Esponja", 100); },
       "Frota sin soltar hasta que la barra llegue a 100", 0.0f, 0.0f},
      {"a sponge let go that never touched the pet",
       [](Sala& fx) {
         fx.Pulsa(fx.EnPantalla("Esponja"));
         fx.Suelta();
       },
       "Pasa la esponja por encima de tu mascota", 0.0f, 0.0f},
      {"a scrub in a tub the towel has drained",
       [&](Sala& fx) {
         frota(fx, "Esponja", 401);
         frota(fx, "Toalla", 120);
         frota(fx, "Esponja", 401);
       },
       "Primero llena la bañera: toca el grifo", 100.0f, 0.0f},
      {"the towel after a scrub let go early",
       [&](Sala& fx) {
         frota(fx, "Esponja", 401);
         frota(fx, "Esponja", 30);
         frota(fx, "Toalla", 420);
       },
       "Primero frota con la esponja hasta llenar la barra", 0.0f, 0.0f},
      {"drying let go early",
       [&](Sala& fx) {
         frota(fx, "Esponja", 401);
         frota(fx, "Toalla", 200);
       },
       "Seca sin soltar hasta que la barra llegue a 100", 100.0f, 0.0f},
      {"the soap, a toy", [](Sala& fx) {
         fx.Pulsa(fx.EnPantalla("Jabon"));
         fx.Mueve(Criatura(fx), 20);
         fx.Suelta();
       },
       "El jabón es para jugar. Frota a tu mascota con la esponja", 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Sala fx;
    Llena(fx);
    k.play(fx);
    const botonsponjascr& b = Banio(fx);
    EXPECT_EQ(fx.Del<AvisoBreve>("AvisoBanio").Muestra(), k.says);
    EXPECT_NE(rooms_tests::EnIngles(k.says), k.says) << "read in English too";
    EXPECT_FLOAT_EQ(b.Limpio, k.limpio);
    EXPECT_FLOAT_EQ(b.Secado, k.secado);
    EXPECT_FALSE(fx.prefs.HasKey("Suciedad")) << "no wash";
    fx.StepSeconds(3.1);
    EXPECT_EQ(fx.Del<AvisoBreve>("AvisoBanio").Muestra(), "") << "the reason goes after three seconds";
  }
}

TEST(SpongeBath, TheTubFillingShowsOnTheBar) {
  Sala fx;
  fx.Abre("bathroom");
  fx.StepSeconds(1.0);
  const auto barra = [&fx] {
    for (const engine::Gui::Command& c : fx.engine.gui().Commands()) {
      if (c.kind == engine::Gui::Command::Kind::Box && !c.text.empty()) return c.text;
    }
    return std::string("none");
  };
  EXPECT_EQ(barra(), "none");
  fx.Toca(fx.EnPantalla("grifo"));
  fx.StepSeconds(6.25);  // half of the 12.5 s from empty to full
  EXPECT_EQ(barra(), "50");
  fx.StepSeconds(7.0);
  EXPECT_TRUE(Banio(fx).TinaLlena());
  EXPECT_EQ(barra(), "none") << "full: the faucet closes and the bar waits for the sponge";
}

TEST(DraggableSoap, FollowsTheFingerAndGoesHome) {
  // Upright and turned (where the soap has a place of its own on the mat), with and without
  // a notch at the side.
  const struct {
    int ancho, alto;
    float izquierda;
  } pantallas[] = {{720, 1280, 0.0f}, {1280, 720, 0.0f}, {2340, 1080, 90.0f}};
  for (const auto& p : pantallas) {
    SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
    Sala fx;
    fx.engine.input().SetScreen(p.ancho, p.alto, 320.0f);
    fx.engine.input().SetSafeInsets({.left = p.izquierda});
    fx.Abre("bathroom");
    botonesponjalimp& soap = fx.Del<botonesponjalimp>("Jabon");
    const glm::vec3 home = soap.PosOrig;
    fx.Pulsa(fx.EnPantalla("Jabon"));
    EXPECT_TRUE(soap.Pillada);
    fx.Mueve({200.0f, 300.0f}, 2);
    EXPECT_NEAR(fx.EnPantalla("Jabon").x, 200.0f, 0.5f);
    EXPECT_NEAR(fx.EnPantalla("Jabon").y, 300.0f, 0.5f);
    fx.Suelta();
    EXPECT_FALSE(soap.Pillada);
    EXPECT_NEAR(fx.EnPantalla("Jabon").x, home.x, 0.5f);
    EXPECT_NEAR(fx.EnPantalla("Jabon").y, home.y, 0.5f);
  }
}

}  // namespace
