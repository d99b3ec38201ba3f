// A new player's first-time hints: shown until tapped away or done, then never again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PistaUnaVez.h"
#include "core/Salas.h"
#include "engine/GameObject.h"
#include "engine/Gui.h"
#include "engine/PrefStore.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "rooms/botonsponjascr.h"
#include "tests/rooms/RoomsFixture.h"

namespace {

using rooms_tests::Sala;

// Drives the hint components through taps, drags and elapsed time, then checks them from three
// sides: the card's visibility, the ring found among the frame's drawn commands, and the key in
// the backend's store. A room table feeds the two looped tests, so a room added there is covered
// by both. The bath test instead walks one hint through its steps in a single fixture, where the
// order of actions matters because later steps rely on the state left by earlier ones.
PistaUnaVez& Pista(Sala& fx, std::string_view name) { return fx.Del<PistaUnaVez>(name); }
// Looks among inactive objects too, since a dismissed card may still exist; a card that is absent
// counts as not shown.
bool Muestra(Sala& fx, std::string_view name) {
  const engine::GameObject* card = fx.engine.FindIncludingInactive(std::string(name) + "Tarjeta");
  return card && card->ActiveInHierarchy();
}
// Asks the backend rather than fx.prefs, so a value set but not yet saved reads as false. The
// stored value must be the 32-bit integer 1; a missing key is false as well.
bool Guardada(Sala& fx, std::string_view key) {
  const auto& stored = fx.backend.Stored();
  const auto it = stored.find(std::string(key));
  return it != stored.end() && it->second == engine::PrefValue{std::int32_t{1}};
}

// The centre of the hint's ring as drawn this frame, or nothing when no ring is drawn.
std::optional<glm::vec2> Aro(Sala& fx, const PistaUnaVez& pista) {
  const float h = static_cast<float>(fx.engine.input().ScreenHeight());
  for (const engine::Gui::Command& c : fx.engine.gui().Commands()) {
    if (c.kind == engine::Gui::Command::Kind::Texture && c.texture == pista.Aro) {
      // Gui rectangles count y down from the top while screen points count up from the bottom,
      // hence the flip: on a screen 1280 px high, a ring at y 100 and 80 high is centred at 1280 -
      // 100 - 40 = 1140.
      return glm::vec2(c.rect.x + c.rect.width / 2.0f, h - c.rect.y - c.rect.height / 2.0f);
    }
  }
  return std::nullopt;
}

// A failed ASSERT returns from this helper alone, so the calling test carries on; the ring must
// lie within one pixel of the object's own screen point.
void ExpectRingOn(Sala& fx, const PistaUnaVez& pista, std::string_view object) {
  const std::optional<glm::vec2> aro = Aro(fx, pista);
  ASSERT_TRUE(aro) << "no ring";
  EXPECT_LT(glm::length(*aro - fx.EnPantalla(object)), 1.0f) << object;
}

struct Room {
  const char* scene;
  const char* hint;  // the hint's object, also its key
  const char* first;  // what its card says first
};

const std::vector<Room> kRooms = {
    {"bathroom", "PistaBanio", "Para bañar a tu mascota, toca el grifo y llena la bañera"},
    {"cocina", "PistaCocina", "Toca la comida del centro para lanzársela"},
    {"Jumpgame", "PistaSaltos", "inclina el móvil o mantén pulsado un lado de la pantalla"},
    {"juegoparejas", "PistaParejas", "Busca las parejas"},
};

TEST(FirstTimeHints, EachShowsToANewPlayerUntilItsCardIsTappedAndThenNeverAgain) {
  for (const Room& r : kRooms) {
    SCOPED_TRACE(r.scene);
    Sala fx;
    fx.Abre(r.scene);
    EXPECT_TRUE(Muestra(fx, r.hint));
    EXPECT_NE(Pista(fx, r.hint).Texto->text.find(r.first), std::string::npos) << Pista(fx, r.hint).Texto->text;
    EXPECT_FALSE(fx.prefs.HasKey(r.hint));
    // A step whose text has no English version would come back unchanged from EnIngles.
    for (const PistaUnaVez::Paso& paso : Pista(fx, r.hint).Pasos) {
      EXPECT_NE(rooms_tests::EnIngles(paso.texto), paso.texto) << "read in English too";
    }
    // A tap elsewhere in the room is the room's: the card stays.
    fx.Toca({30.0f, 640.0f});
    EXPECT_TRUE(Muestra(fx, r.hint));
    fx.Toca(fx.EnPantalla(std::string(r.hint) + "Tarjeta"));
    EXPECT_FALSE(Muestra(fx, r.hint));
    EXPECT_TRUE(Guardada(fx, r.hint)) << "saved at once: a game closed now does not show it again";
    // Reopening in the same fixture keeps the saved key, so this stands for a later visit.
    fx.Abre(r.scene);
    EXPECT_FALSE(Muestra(fx, r.hint));
    EXPECT_TRUE(Pista(fx, r.hint).Vista);
  }
}

TEST(FirstTimeHints, OnATurnedScreenTheCardLeavesThePetAndWhatItRingsInSight) {
  // A turned phone with the banner's room at the top, one with its notch at the side, and a
  // landscape desktop window: the card stands wholly on the screen, off the pet, and off the
  // thing its ring shows.
  const struct {
    int ancho, alto;
    float dpi, izquierda;
  } pantallas[] = {{1280, 720, 320.0f, 0.0f}, {2340, 1080, 400.0f, 90.0f}, {1024, 768, 96.0f, 0.0f}};
  for (const auto& p : pantallas) {
    for (const Room& r : kRooms) {
      SCOPED_TRACE(std::string(r.scene) + " " + std::to_string(p.ancho) + "x" + std::to_string(p.alto));
      Sala fx;
      fx.engine.input().SetScreen(p.ancho, p.alto, p.dpi);
      fx.engine.input().SetSafeInsets({.left = p.izquierda});
      fx.Abre(r.scene);
      fx.Step();
      const auto* rect = fx.engine.Find(std::string(r.hint) + "Tarjeta")->GetComponent<engine::RectTransform>();
      ASSERT_NE(rect, nullptr);
      const engine::RectTransform::ScreenRect card = rect->Rect();
      EXPECT_GE(card.min.x, p.izquierda);
      EXPECT_GE(card.min.y, 0.0f);
      EXPECT_LE(card.max.x, static_cast<float>(p.ancho));
      EXPECT_LE(card.max.y, static_cast<float>(p.alto));
      for (const salas::Sala& sala : salas::kSalas) {
        // A room listed without a creature has no pet to keep clear of, so it is left to the ring
        // check below.
        if (sala.escena != r.scene || sala.criatura.empty()) continue;
        EXPECT_FALSE(card.Contains(fx.EnPantalla(sala.criatura))) << "over the pet";
      }
      if (const std::optional<glm::vec2> aro = Aro(fx, Pista(fx, r.hint))) {
        EXPECT_FALSE(card.Contains(*aro)) << "over what its ring shows";
      }
    }
  }
}

TEST(FirstTimeHints, TheBathsHintFollowsTheBathStepByStepAndEndsWhenTheBathIsDone) {
  Sala fx;
  fx.Abre("bathroom");
  PistaUnaVez& pista = Pista(fx, "PistaBanio");
  EXPECT_EQ(pista.PasoActual, 0);
  fx.StepSeconds(1.0);
  ExpectRingOn(fx, pista, "grifo");
  fx.Toca(fx.EnPantalla("grifo"));
  EXPECT_EQ(pista.PasoActual, 1) << "the tub is filling";
  EXPECT_FALSE(Aro(fx, pista)) << "the bar shows the filling; nothing to ring";
  // The faucet closed half way: back to it.
  fx.StepSeconds(3.0);
  fx.Toca(fx.EnPantalla("grifo"));
  fx.StepSeconds(1.0);
  // Closing the faucet early moves the step back from 1 to 0, so progress follows the bath's state
  // instead of counting taps.
  EXPECT_EQ(pista.PasoActual, 0);
  fx.Toca(fx.EnPantalla("grifo"));
  fx.StepSeconds(11.0);
  EXPECT_EQ(pista.PasoActual, 2) << "full: the sponge";
  ExpectRingOn(fx, pista, "Esponja");
  const glm::vec2 criatura = fx.EnPantalla("criaturabanio") + glm::vec2(0.0f, 40.0f);
  fx.Pulsa(fx.EnPantalla("Esponja"));
  fx.Mueve(criatura, 401);
  fx.Suelta();
  EXPECT_EQ(pista.PasoActual, 3) << "scrubbed: the towel";
  ExpectRingOn(fx, pista, "Toalla");
  // With the towel still to come there is no key yet, so the hint is not spent.
  EXPECT_FALSE(fx.prefs.HasKey("PistaBanio"));
  fx.Pulsa(fx.EnPantalla("Toalla"));
  fx.Mueve(criatura, 402);
  fx.Suelta();
  EXPECT_TRUE(fx.Del<botonsponjascr>("Esponja").Lavado);
  EXPECT_FALSE(Muestra(fx, "PistaBanio"));
  EXPECT_TRUE(Guardada(fx, "PistaBanio"));
  EXPECT_FALSE(Aro(fx, pista));
}

}  // namespace
