// The main room's shop: what each purchase costs and when it is refused, the backgrounds
// and props chosen and undone, medicine for a sick creature, the potion and the exchange;
// and what it tells the player: the coins a refusal lacks, the prices out of reach, the open
// tab, a bought prop in the room at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bixoprincipal.h"
#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hub/interfacejuegoprin.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Tienda : testing_support::EngineFixture {
  Tienda() { scenes = ::scenes::BuildSceneOrder(); }

  interfacejuegoprin& Abre() {
    Load("principal");
    Step();
    engine.audio().ClearPlayed();
    return Sala();
  }
  interfacejuegoprin& Sala() const {
    return *dynamic_cast<interfacejuegoprin*>(engine.FindBehaviour("interfacejuegoprin"));
  }
  std::size_t Sonidos(const char* clip) const { return engine.audio().CountPlayed(clip); }
  std::string Activos() const {
    return *Sala().Fields()->Read(Sala(), "Fondos.active");
  }
};

TEST(Tienda, DecorationCostsItsPriceToTheCoin) {
  struct Case {
    const char* compra;
    const char* clave;
    int monedas;
    bool vendido;
  };
  for (const Case& k : {Case{"CompraFondo", "Fondo", 19999, false}, Case{"CompraFondo", "Fondo", 20000, true},
                        Case{"CompraFondo", "Fondo", 20001, true}, Case{"CompraProp", "Props", 1999, false},
                        Case{"CompraProp", "Props", 2000, true}, Case{"CompraProp", "Props", 2001, true}}) {
    SCOPED_TRACE(std::string(k.compra) + " with " + std::to_string(k.monedas));
    Tienda fx;
    fx.prefs.SetInt("Monedas", k.monedas);
    interfacejuegoprin& c = fx.Abre();
    fx.engine.Invoke(c, k.compra, 2);
    const int precio = std::string(k.clave) == "Fondo" ? 20000 : 2000;
    EXPECT_EQ(fx.prefs.GetInt("Monedas"), k.vendido ? k.monedas - precio : k.monedas);
    EXPECT_EQ(fx.prefs.GetInt(k.clave), k.vendido ? 2 : 0);
    EXPECT_EQ(fx.Sonidos("BeepRuidoCompra"), k.vendido ? 1u : 0u);
    EXPECT_EQ(fx.Sonidos("BeepRuidoCancel"), k.vendido ? 0u : 1u);
  }
}

TEST(Tienda, OwnedDecorationIsNeverSoldTwiceAndLabelsShowOk) {
  Tienda fx;
  fx.prefs.SetInt("Monedas", 100000);
  fx.prefs.SetInt("Fondo", 1);
  interfacejuegoprin& c = fx.Abre();
  EXPECT_EQ(c.TextosTiendaFondos[0]->text, "Ok");
  c.CompraFondo(3);
  EXPECT_EQ(fx.prefs.GetInt("Fondo"), 5);
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 80000);
  EXPECT_EQ(c.TextosTiendaFondos[2]->text, "Ok");
  EXPECT_EQ(c.TextosTiendaFondos[1]->text, "20000");
  c.CompraFondo(3);
  c.CompraFondo(1);
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 80000);
  EXPECT_EQ(fx.Sonidos("BeepRuidoCancel"), 2u);
}

TEST(Tienda, ItemNumbersOutsideTheShopAreRefusedWithALine) {
  Tienda fx;
  fx.prefs.SetInt("Monedas", 100000);
  fx.prefs.SetInt("Fondo", -1);  // every bit, even the sign
  fx.prefs.SetInt("Props", -1);
  interfacejuegoprin& c = fx.Abre();
  using Op = void (interfacejuegoprin::*)(int);
  struct Case {
    Op op;
    int n;
    std::string line;  // what the log says of it; a prop chosen says nothing
  };
  std::vector<Case> cases;
  for (const int n : {0, -3, 32, 99}) {
    const std::string s = std::to_string(n);
    cases.push_back({&interfacejuegoprin::CompraFondo, n, "shop: there is no item " + s + " of Fondo"});
    cases.push_back({&interfacejuegoprin::CompraProp, n, "shop: there is no item " + s + " of Props"});
    cases.push_back({&interfacejuegoprin::SetFondo, n, "shop: there is no background " + s});
    cases.push_back({&interfacejuegoprin::SetProp, n, ""});
  }
  // Owned by the bits, but the room has backgrounds 1 to 4 only.
  cases.push_back({&interfacejuegoprin::SetFondo, 5, "shop: there is no background 5"});
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.n) + " " + k.line);
    fx.engine.audio().ClearPlayed();
    fx.engine.log().Clear();
    (c.*k.op)(k.n);
    EXPECT_EQ(fx.Sonidos("BeepRuidoCancel"), 1u);
    EXPECT_EQ(fx.Sonidos("BeepRuidoCompra"), 0u);
    if (!k.line.empty()) {
      EXPECT_TRUE(fx.engine.log().Contains(k.line));
    }
  }
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 100000);
  EXPECT_FALSE(fx.prefs.HasKey("FondoActual"));
  EXPECT_FALSE(fx.prefs.HasKey("PropActual"));
  EXPECT_EQ(fx.Activos(), "FondoCasa");
}

TEST(Tienda, ChoosingTheBackgroundOnShowBringsBackTheDefaultAndSpaceWearsTheHelmet) {
  Tienda fx;
  fx.prefs.SetInt("Fondo", 0b1111);
  interfacejuegoprin& c = fx.Abre();
  c.SetFondo(2);
  EXPECT_EQ(fx.Activos(), "FondoSpace");
  EXPECT_TRUE(c.Casco->ActiveSelf());
  EXPECT_EQ(fx.prefs.GetInt("FondoActual"), 2);
  c.SetFondo(3);
  EXPECT_EQ(fx.Activos(), "FondoBosque");
  EXPECT_FALSE(c.Casco->ActiveSelf());
  c.SetFondo(3);
  EXPECT_EQ(fx.Activos(), "FondoCasa");
  EXPECT_EQ(fx.prefs.GetInt("FondoActual", -1), 0);
  EXPECT_EQ(fx.Sonidos("BeepRuidoCancel"), 1u);
  EXPECT_EQ(fx.Sonidos("Beep"), 2u);
}

TEST(Tienda, ChoosingThePropOnShowTakesItAway) {
  Tienda fx;
  fx.prefs.SetInt("Props", 0b0010);
  interfacejuegoprin& c = fx.Abre();
  c.SetProp(1);  // not owned
  EXPECT_FALSE(fx.prefs.HasKey("PropActual"));
  c.SetProp(2);
  EXPECT_EQ(fx.prefs.GetInt("PropActual"), 2);
  EXPECT_TRUE(c.Props[1]->ActiveSelf());
  c.SetProp(2);
  EXPECT_EQ(fx.prefs.GetInt("PropActual", -1), 0);
  EXPECT_FALSE(c.Props[1]->ActiveSelf());
}

TEST(Tienda, MedicineIsGivenOnlyToACreatureAtLeastHalfSick) {
  struct Case {
    int enfermo;
    int dosis;
    bool dada;
  };
  // A damaged, negative stock holds no dose either.
  for (const Case& k :
       {Case{49, 1, false}, Case{50, 1, true}, Case{51, 1, true}, Case{80, 0, false}, Case{80, -2, false}}) {
    SCOPED_TRACE(std::to_string(k.enfermo) + " sick, " + std::to_string(k.dosis) + " doses");
    Tienda fx;
    fx.prefs.SetInt("Enfermo", k.enfermo);
    fx.prefs.SetInt("Medicina", k.dosis);
    interfacejuegoprin& c = fx.Abre();
    c.AplicaMedicina();
    EXPECT_EQ(fx.prefs.GetInt("Medicina"), k.dada ? k.dosis - 1 : k.dosis);
    EXPECT_EQ(fx.prefs.GetInt("Enfermo"), k.dada ? k.enfermo - 50 : k.enfermo);
    EXPECT_EQ(bixoprincipal::Enfermo, k.dada ? k.enfermo - 50 : k.enfermo);
    EXPECT_EQ(c.InfoMed->text, k.dada || k.dosis <= 0 ? " " : std::to_string(k.dosis));
    EXPECT_EQ(fx.Sonidos("BeepRuidoCancel"), k.dada ? 0u : 1u);
  }
}

TEST(Tienda, CarePricesComeFromTheButtonsAndABadOneIsRefused) {
  Tienda fx;
  fx.prefs.SetInt("Monedas", 500);
  interfacejuegoprin& c = fx.Abre();
  c.BotonCompraMedicina(200);
  EXPECT_EQ(fx.prefs.GetInt("Medicina"), 1);
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 300);
  c.BotonCompraMedicina(301);
  EXPECT_EQ(fx.prefs.GetInt("Medicina"), 1);
  // A negative price would pay the player.
  c.BotonCompraMedicina(-1000);
  c.BotonCompraPocion(-1000);
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 300);
  c.BotonCompraPocion(300);
  EXPECT_EQ(fx.prefs.GetInt("Monedas"), 0);
  EXPECT_EQ(fx.Sonidos("BeepRuidoMagico"), 1u);
}

TEST(Tienda, TheExchangeGivesTheCreatureUpDurablyAndKeepsTheRest) {
  Tienda fx;
  fx.prefs.SetInt("Monedas", 1500);
  fx.prefs.SetInt("Nacimiento", 1700000000);
  fx.prefs.SetInt("Fondo", 3);
  fx.prefs.SetInt("Medicina", 2);
  fx.prefs.Save();
  interfacejuegoprin& c = fx.Abre();
  c.BotonCambiaPumblet(1000);
  // Gone from the saved game at once, not only from memory: a game killed in the selection
  // would otherwise bring back the creature the player paid to give up.
  EXPECT_FALSE(fx.backend.Stored().contains("Nacimiento"));
  EXPECT_EQ(fx.backend.Stored().at("Monedas"), engine::PrefValue(500));
  fx.Step();
  EXPECT_EQ(fx.engine.CurrentScene(), "seleccionaCriatura");
  EXPECT_EQ(fx.prefs.GetInt("Fondo"), 3);
  EXPECT_EQ(fx.prefs.GetInt("Medicina"), 2);
}

TEST(Tienda, TheCoinShopOfTheStartMenuOpensOnArrivalOnce) {
  Tienda fx;
  interfacejuegoprin& c = fx.Abre();
  c.AbreTiendaInicial();
  EXPECT_EQ(fx.prefs.GetInt("Tienda"), 1);
  fx.StepSeconds(1.6);
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
  fx.Step();
  EXPECT_EQ(fx.prefs.GetInt("Tienda", -1), 0);
  EXPECT_TRUE(fx.engine.FindIncludingInactive("PanelTienda")->ActiveSelf());
}

// ---------------------------------------------------------------------------------------
// What the shop tells the player

TEST(Tienda, ARefusedPurchaseSaysHowManyCoinsAreMissingForThreeSeconds) {
  struct Case {
    const char* compra;
    int precio;  // the argument: the care items' price, or the decoration's number
    int monedas;
    const char* aviso;
  };
  for (const Case& k : {Case{"CompraProp", 1, 1999, "Te falta 1 moneda"}, Case{"CompraProp", 1, 1500, "Te faltan 500 monedas"},
                        Case{"CompraProp", 1, 2000, ""}, Case{"CompraFondo", 2, 0, "Te faltan 20000 monedas"},
                        Case{"BotonCompraMedicina", 150, 149, "Te falta 1 moneda"},
                        Case{"BotonCompraPocion", 400, 0, "Te faltan 400 monedas"},
                        Case{"BotonCambiaPumblet", 1000, 998, "Te faltan 2 monedas"},
                        // A bad price is a wiring fault, not something the player lacks.
                        Case{"BotonCompraMedicina", -5, 0, ""}}) {
    SCOPED_TRACE(std::string(k.compra) + " with " + std::to_string(k.monedas));
    Tienda fx;
    fx.prefs.SetInt("Monedas", k.monedas);
    interfacejuegoprin& c = fx.Abre();
    c.AbreTienda();
    fx.Step();
    fx.engine.Invoke(c, k.compra, k.precio);
    fx.Step();
    EXPECT_EQ(*c.Fields()->Read(c, "AvisoTienda"), k.aviso);
    EXPECT_EQ(fx.engine.FindIncludingInactive("AvisoTienda")->ActiveInHierarchy(), std::string(k.aviso) != "");
    fx.StepSeconds(3.1);
    EXPECT_FALSE(fx.engine.FindIncludingInactive("AvisoTienda")->ActiveInHierarchy());
  }
  Tienda owned;  // an item already owned lacks no coins: refused without a notice
  owned.prefs.SetInt("Monedas", 0);
  owned.prefs.SetInt("Props", 1);
  interfacejuegoprin& c = owned.Abre();
  c.CompraProp(1);
  EXPECT_EQ(*c.Fields()->Read(c, "AvisoTienda"), "");
}

TEST(Tienda, APriceThePurseCannotPayIsGreyedAndAnOwnedOneNever) {
  struct Case {
    int monedas;
    int props;
    const char* grises;
  };
  for (const Case& k : {Case{2000, 0, "Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar"},
                        Case{1999, 0, "Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar, Prop1Comprar, "
                                      "Prop2Comprar, Prop3Comprar, Prop4Comprar"},
                        Case{1999, 5, "Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar, Prop2Comprar, "
                                      "Prop4Comprar"},
                        Case{399, 0, "Fondo1Comprar, Fondo2Comprar, Fondo3Comprar, Fondo4Comprar, Prop1Comprar, "
                                     "Prop2Comprar, Prop3Comprar, Prop4Comprar, ComprarPocion, ComprarCambio"},
                        Case{20000, 0, ""}}) {
    SCOPED_TRACE(std::to_string(k.monedas) + " coins");
    Tienda fx;
    fx.prefs.SetInt("Monedas", k.monedas);
    fx.prefs.SetInt("Props", k.props);
    interfacejuegoprin& c = fx.Abre();
    c.AbreTienda();
    fx.Step();
    const engine::Behaviour& marcas = *fx.engine.FindBehaviour("marcastienda");
    EXPECT_EQ(*marcas.Fields()->Read(marcas, "Precios.grises"), k.grises);
  }
  // Coins that arrive while the shop is open light the price up again.
  Tienda fx;
  fx.prefs.SetInt("Monedas", 100);
  interfacejuegoprin& c = fx.Abre();
  c.AbreTienda();
  fx.Step();
  const auto* boton = fx.engine.FindIncludingInactive("ComprarMedicina")->GetComponent<engine::Image>();
  const engine::Color gris = boton->color;
  fx.prefs.SetInt("Monedas", 150);
  fx.Step();
  EXPECT_NE(boton->color.r, gris.r);
}

TEST(Tienda, TheOpenTabIsDrawnAsChosen) {
  Tienda fx;
  interfacejuegoprin& c = fx.Abre();
  c.AbreTienda();
  fx.Step();
  const engine::Behaviour& marcas = *fx.engine.FindBehaviour("marcastienda");
  const auto elegida = [&] { return *marcas.Fields()->Read(marcas, "Elegida"); };
  const auto color = [&](int n) {
    return fx.engine.FindIncludingInactive("PestanaTienda" + std::to_string(n))->GetComponent<engine::Image>()->color;
  };
  EXPECT_EQ(elegida(), "1");
  for (const int n : {3, 2, 1}) {
    SCOPED_TRACE(n);
    fx.engine.eventSystem().Click(*fx.engine.Find("PestanaTienda" + std::to_string(n)));
    fx.Step();
    EXPECT_EQ(elegida(), std::to_string(n));
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(fx.engine.FindIncludingInactive("PanelTienda" + std::to_string(other))->ActiveSelf(), other == n);
      if (other != n) {
        EXPECT_NE(color(other).b, color(n).b);
      }
    }
  }
}

TEST(Tienda, ABoughtPropIsInTheRoomAtOnce) {
  Tienda fx;
  fx.prefs.SetInt("Monedas", 4000);
  interfacejuegoprin& c = fx.Abre();
  c.CompraProp(1);
  EXPECT_EQ(fx.prefs.GetInt("PropActual"), 1);
  EXPECT_TRUE(c.Props[0]->ActiveSelf());
  c.CompraProp(4);
  EXPECT_EQ(fx.prefs.GetInt("PropActual"), 4);
  EXPECT_FALSE(c.Props[0]->ActiveSelf());
  EXPECT_TRUE(c.Props[3]->ActiveSelf());
  // Refused: what is on show stays.
  c.CompraProp(2);
  EXPECT_EQ(fx.prefs.GetInt("PropActual"), 4);
}

}  // namespace
