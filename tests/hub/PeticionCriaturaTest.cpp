// The main room's creature asking for what it needs: which need its bubble shows, where a tap
// on the bubble leads (and that the needs are stored before the room is left), medicine for a
// sick creature, a hint to pet a sad one, and the health tile beside the other four.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Necesidades.h"
#include "core/bixoprincipal.h"
#include "core/controlboton.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "hub/PeticionCriatura.h"
#include "hub/interfacejuegoprin.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Peticion : testing_support::EngineFixture {
  Peticion() { scenes = ::scenes::BuildSceneOrder(); }

  PeticionCriatura& Abre() {
    Load("principal");
    Step();
    return *dynamic_cast<PeticionCriatura*>(engine.FindBehaviour("PeticionCriatura"));
  }
  engine::GameObject& Objeto(std::string_view name) const { return *engine.FindIncludingInactive(name); }
  bool Activo(std::string_view name) const { return Objeto(name).ActiveInHierarchy(); }
  // A finger down and up on the middle of a widget, as the player taps.
  void Toca(std::string_view name) {
    engine.input().PressPointer(Objeto(name).GetComponent<engine::RectTransform>()->Rect().Center());
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  std::shared_ptr<engine::Texture> IconoDe(std::string_view tile) const {
    return Objeto(tile).GetComponent<engine::Image>()->texture;
  }
  std::string Durable(const std::string& key) const {
    auto it = backend.Stored().find(key);
    return it == backend.Stored().end() ? std::string("absent") : engine::PrefValueText(it->second);
  }
};

std::string Nombre(std::optional<Necesidad> n) { return n ? std::string(Necesidades::Clave(*n)) : "nada"; }

TEST(PeticionCriatura, AsksForMedicineFirstThenTheLowestNeedBelowTheLowMark) {
  struct Case {
    int estado, comida, suciedad, suenio, enfermo;
    const char* pide;
  };
  const Case cases[] = {
      {60, 63, 62, 61, 0, "nada"},
      // The low mark, for each need: at, just below, just above.
      {60, 30, 62, 61, 0, "nada"},      {60, 29, 62, 61, 0, "Comida"},   {60, 31, 62, 61, 0, "nada"},
      {60, 63, 30, 61, 0, "nada"},      {60, 63, 29, 61, 0, "Suciedad"}, {60, 63, 62, 30, 0, "nada"},
      {60, 63, 62, 29, 0, "Suenio"},    {30, 63, 62, 61, 0, "nada"},     {29, 63, 62, 61, 0, "Estado"},
      // Sickness from the point a dose is given.
      {60, 63, 62, 61, 49, "nada"},     {60, 63, 62, 61, 50, "Enfermo"}, {60, 63, 62, 61, 51, "Enfermo"},
      // The lowest first; on a tie food, bath, sleep, mood; a sick creature before all.
      {20, 25, 10, 15, 0, "Suciedad"},  {20, 25, 15, 10, 0, "Suenio"},   {10, 10, 10, 10, 0, "Comida"},
      {5, 10, 10, 10, 0, "Estado"},     {0, 0, 0, 0, 50, "Enfermo"},     {60, 63, 62, 61, 100, "Enfermo"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.estado) + " " + std::to_string(k.comida) + " " + std::to_string(k.suciedad) + " " +
                 std::to_string(k.suenio) + " " + std::to_string(k.enfermo));
    EXPECT_EQ(Nombre(PeticionCriatura::QuePide(k.estado, k.comida, k.suciedad, k.suenio, k.enfermo)), k.pide);
  }
}

TEST(PeticionCriatura, AWellCreatureAsksForNothing) {
  Peticion fx;
  const PeticionCriatura& p = fx.Abre();
  EXPECT_FALSE(p.Pide.has_value());
  EXPECT_FALSE(fx.Activo("BocadilloPeticion"));
}

TEST(PeticionCriatura, TheBubbleShowsTheTilesIconAndATapOnItOpensTheRoomWithTheNeedsStored) {
  struct Case {
    const char* clave;
    const char* tile;
    const char* sala;
  };
  for (const Case& k : {Case{"Comida", "BtnComida", "cocina"}, Case{"Suciedad", "BtnBanyo", "bathroom"},
                        Case{"Suenio", "BtnSuenyo", "habitacion"}}) {
    SCOPED_TRACE(k.clave);
    Peticion fx;
    fx.prefs.SetInt(k.clave, 12);
    fx.prefs.SetInt("Estado", 40);
    fx.prefs.Save();
    PeticionCriatura& p = fx.Abre();
    ASSERT_TRUE(fx.Activo("BocadilloPeticion"));
    EXPECT_EQ(Nombre(p.Pide), k.clave);
    EXPECT_EQ(p.Icono->texture, fx.IconoDe(k.tile));
    EXPECT_FALSE(fx.Activo("BocadilloTexto"));
    // What the pet feels now, not what was last saved, goes with it to the room.
    auto* criatura = dynamic_cast<bixoprincipal*>(fx.engine.FindBehaviour("bixoprincipal"));
    criatura->Estado = 44;
    fx.Toca("BocadilloPeticion");
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), k.sala);
    EXPECT_EQ(fx.Durable("Estado"), "44");
    EXPECT_EQ(fx.Durable(k.clave), "12");
  }
}

TEST(PeticionCriatura, ASickCreatureSaysMedicineHelpsAndTheBubbleGivesADoseOrOpensTheShopsCare) {
  for (const int dosis : {0, 2}) {
    SCOPED_TRACE(std::to_string(dosis) + " doses");
    Peticion fx;
    fx.prefs.SetInt("Enfermo", 80);
    fx.prefs.SetInt("Medicina", dosis);
    PeticionCriatura& p = fx.Abre();
    ASSERT_TRUE(fx.Activo("BocadilloPeticion"));
    EXPECT_EQ(p.Icono->texture, fx.IconoDe("BtnSalud"));
    EXPECT_TRUE(fx.Activo("BocadilloTexto"));
    EXPECT_EQ(p.Texto->text, "La medicina le ayuda");
    const controlboton& salud = *fx.Objeto("BtnSalud").GetComponent<controlboton>();
    EXPECT_EQ(salud.InfoBtn->text, "20%");
    fx.Toca("BocadilloPeticion");
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    if (dosis == 0) {
      EXPECT_TRUE(fx.Activo("PanelTienda"));
      EXPECT_TRUE(fx.Activo("PanelTienda3"));
      EXPECT_FALSE(fx.Activo("PanelTienda1"));
      EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 80);
    } else {
      EXPECT_FALSE(fx.Activo("PanelTienda"));
      EXPECT_EQ(fx.prefs.GetInt("Medicina"), 1);
      EXPECT_EQ(fx.prefs.GetInt("Enfermo"), 30);
      EXPECT_EQ(salud.InfoBtn->text, "70%");
      EXPECT_FALSE(fx.Activo("BocadilloPeticion")) << "cured: nothing left to ask";
    }
  }
}

TEST(PeticionCriatura, ASadCreaturesBubbleSaysToPetIt) {
  Peticion fx;
  fx.prefs.SetInt("Estado", 10);
  PeticionCriatura& p = fx.Abre();
  EXPECT_EQ(p.Icono->texture, fx.IconoDe("BtnEstado"));
  fx.Toca("BocadilloPeticion");
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  EXPECT_TRUE(fx.Activo("AvisoCura"));
  EXPECT_EQ(fx.Objeto("AvisoCuraTexto").GetComponent<engine::Text>()->text, "Acaríciala con el dedo para animarla");
}

TEST(PeticionCriatura, TheBubbleGoesWhenTheNeedIsMet) {
  Peticion fx;
  fx.prefs.SetInt("Comida", 20);
  fx.Abre();
  ASSERT_TRUE(fx.Activo("BocadilloPeticion"));
  dynamic_cast<bixoprincipal*>(fx.engine.FindBehaviour("bixoprincipal"))->RecibeMagia();
  fx.Step();
  EXPECT_FALSE(fx.Activo("BocadilloPeticion"));
}

}  // namespace
