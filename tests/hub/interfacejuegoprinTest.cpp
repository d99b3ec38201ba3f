// The main room as the player meets it: what it shows when it opens (coins, medicine, the
// chosen background and prop), the room changes, the minigames and shop panels over the
// dimmer, the back key, the exit, the adverts asked for around each move, and the status
// tiles the creature feeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Salas.h"
#include "core/bixoprincipal.h"
#include "core/controlboton.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/RenderModel.h"
#include "engine/Text.h"
#include "engine/UiWidgets.h"
#include "feedback/PointerListener.h"
#include "feedback/botonvibra.h"
#include "hub/interfacejuegoprin.h"
#include "scenes/CreatureBuilder.h"
#include "scenes/SceneOrder.h"
#include "tests/support/EngineFixture.h"

namespace {

// Stands in for the ad presenter: notes every request it gets, in order.
class PublicidadEspia : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "PublicidadEspia"; }
  // Messages reach a behaviour by name through this table, so a request whose name is missing here
  // would not be noted. The static table is built once and shared by all instances.
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<PublicidadEspia> table{{"MuestraBanner", &PublicidadEspia::MuestraBanner},
                                                             {"OcultaTodos", &PublicidadEspia::OcultaTodos},
                                                             {"MuestraCompleto", &PublicidadEspia::MuestraCompleto}};
    return &table;
  }
  void MuestraBanner() { Anota("MuestraBanner"); }
  void OcultaTodos() { Anota("OcultaTodos"); }
  void MuestraCompleto() { Anota("MuestraCompleto"); }

  std::vector<std::string>* registro = nullptr;  // outlives the presenter, which a load destroys

 private:
  // The list is attached only after AddComponent has returned, so a request that comes without one
  // is dropped.
  void Anota(const char* m) {
    if (registro) registro->push_back(m);
  }
};

// The real scene order and an empty store the test fills, then the main room with a stand-in
// ad presenter.
struct SalaPrincipal : testing_support::EngineFixture {
  SalaPrincipal() { scenes = ::scenes::BuildSceneOrder(); }

  // Opens the room and runs its first frame.
  interfacejuegoprin& Abre() {
    Load("principal");
    // The room's own presenter steps aside, so the requests reach the stand-in.
    if (engine::GameObject* real = engine.Find("publicidadadmob")) real->SetActive(false);
    // Made after the load, so that it belongs to the new scene, and before the first Step, so that
    // the request the room sends while opening is noted too.
    engine.CreateObject("publicidadadmob").AddComponent<PublicidadEspia>().registro = &anuncios;
    Step();
    return Sala();
  }
  // Looks the controller up again on each call, because a scene change destroys the old one and
  // leaves earlier references dangling.
  interfacejuegoprin& Sala() const {
    auto* c = dynamic_cast<interfacejuegoprin*>(engine.FindBehaviour("interfacejuegoprin"));
    EXPECT_NE(c, nullptr) << "no room controller in " << engine.CurrentScene();
    return *c;
  }
  // Searches inactive objects as well, since the tests must also find closed panels and what is
  // inside them.
  engine::GameObject& Objeto(std::string_view name) const {
    engine::GameObject* o = engine.FindIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return *o;
  }
  // Asks for the whole chain of parents, so an object that is switched on inside a closed panel
  // counts as not showing.
  bool Activo(std::string_view name) const { return Objeto(name).ActiveInHierarchy(); }
  glm::vec2 Centro(std::string_view name) const {
    return Objeto(name).GetComponent<engine::RectTransform>()->Rect().Center();
  }
  // For things that stand in the 3D room and have no RectTransform: the main camera turns their
  // position into the screen point a finger would press.
  glm::vec2 EnPantalla(std::string_view name) const {
    const glm::vec3 p = engine.MainCamera()->WorldToScreenPoint(Objeto(name).transform().Position());
    return {p.x, p.y};
  }
  // A finger down and up, as the player taps.
  void Toca(glm::vec2 p) {
    // The press and the release each get a frame of their own, so the room sees the finger down
    // before it sees it lifted. A tap therefore costs two frames of game time.
    engine.input().PressPointer(p);
    Step();
    engine.input().ReleasePointer();
    Step();
  }
  void Toca(std::string_view name) { Toca(Centro(name)); }
  void Atras() {
    engine.input().PressKey(engine::Key::Escape);
    Step();
    engine.input().ReleaseKey(engine::Key::Escape);
    Step();
  }
  // Calls a method of the controller by its name, which skips the button and the hit test. Toca is
  // the way to try those as well.
  void Llama(std::string_view method) { engine.Invoke(Sala(), method); }

  long Pedidos(std::string_view m) const { return std::count(anuncios.begin(), anuncios.end(), m); }
  engine::Color Oscuro() const { return Objeto("PanelOscuro").GetComponent<engine::Image>()->color; }
  // Reads what the backend has stored, not what prefs holds in memory. A key that was set but
  // never saved gives nullopt, which is how the tests tell a durable write from a pending one.
  std::optional<std::string> Durable(const std::string& key) const {
    auto it = backend.Stored().find(key);
    if (it == backend.Stored().end()) return std::nullopt;
    return engine::PrefValueText(it->second);
  }
  // Counts the log lines of level Error only, so notes of a lower level do not fail a test that
  // asks for none.
  std::size_t Errores() const {
    std::size_t n = 0;
    for (const auto& line : engine.log().Lines()) n += line.level == engine::Log::Level::Error ? 1 : 0;
    return n;
  }
  const controlboton& Estado(std::string_view boton) const { return *Objeto(boton).GetComponent<controlboton>(); }

  std::vector<std::string> anuncios;
};

// Compares each channel on its own. The default tolerance only absorbs rounding; a fade that
// approaches its target little by little needs a wider one.
bool Casi(const engine::Color& a, const engine::Color& b, float tol = 1e-4f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol &&
         std::abs(a.a - b.a) < tol;
}

// Keeps the order of the list and skips null entries. Comparing the result with a list of one
// object proves both that it is on and that no other is.
std::vector<const engine::GameObject*> Activos(const std::vector<engine::GameObject*>& objetos) {
  std::vector<const engine::GameObject*> out;
  for (const engine::GameObject* o : objetos) {
    if (o && o->ActiveSelf()) out.push_back(o);
  }
  return out;
}

// Goes down through all the children, because a collider on a nested part would catch a press just
// as one on the object itself would.
bool TieneCollider(const engine::GameObject& o) {
  if (o.GetComponent<engine::Collider>()) return true;
  for (const engine::Transform* child : o.transform().Children()) {
    if (TieneCollider(child->gameObject())) return true;
  }
  return false;
}

constexpr const char* kBotonesEstado[] = {"BtnEstado", "BtnComida", "BtnBanyo", "BtnSuenyo", "BtnSalud"};
constexpr const char* kBotonesSala[] = {"BotonCocina", "BotonBanyo",  "BotonHabita",   "BotonRealidad",
                                        "BotonJuegos", "BotonTienda", "BotonMedicina", "BotonSalir"};

// ---------------------------------------------------------------------------------------
// The scene as built

TEST(interfacejuegoprin, TheSceneWiresEveryFieldAndTheDecorationTakesNoPresses) {
  SalaPrincipal fx;
  const interfacejuegoprin& c = fx.Abre();
  // The click test switches the controller's AudioSource off to silence it, which only works if
  // there is a single one.
  EXPECT_EQ(c.gameObject().GetComponents<engine::AudioSource>().size(), 1u);
  for (const auto& clip : {c.Beep, c.BeepRuidoCompra, c.BeepRuidoCancel, c.BeepRuidoMagico}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->samples.empty());
  }
  EXPECT_EQ(c.PanelJuegos, &fx.Objeto("PanelJuegos"));
  EXPECT_EQ(c.PanelOscuro, &fx.Objeto("PanelOscuro"));
  EXPECT_EQ(c.PanelTienda, &fx.Objeto("PanelTienda"));
  EXPECT_NE(c.InfoMed, nullptr);
  EXPECT_NE(c.InfoMonedas, nullptr);
  EXPECT_NE(c.TextoMonedasPrin, nullptr);

  // Entry 0 is the default background and 1 to 4 are those the shop sells, hence five here but
  // four price labels further down.
  ASSERT_EQ(c.Fondos.size(), 5u);
  std::vector<std::string> names;
  std::vector<const engine::Texture*> looks;
  for (const engine::GameObject* f : c.Fondos) {
    ASSERT_NE(f, nullptr);
    names.push_back(f->Name());
    EXPECT_FALSE(TieneCollider(*f)) << f->Name();
    const auto* renderer = f->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material(), nullptr);
    // Plain pointers are enough, since two backgrounds look the same exactly when they share a
    // texture object.
    looks.push_back(renderer->material()->mainTexture.get());
    // Behind the creature, in front of the back wall.
    EXPECT_GT(f->transform().Position().z, scenes::kCreaturePosition.z);
    EXPECT_LT(f->transform().Position().z, fx.Objeto("Pared").transform().Position().z - 0.5f);
  }
  // The count starts after entry 0, so the space background has to be one of those for sale and
  // may appear only once.
  EXPECT_EQ(std::count(names.begin() + 1, names.end(), "FondoSpace"), 1);
  // Sorting puts equal pointers side by side, which std::unique needs to find them. A missing
  // texture is expected to sort to the front, where the last check looks for it.
  std::sort(looks.begin(), looks.end());
  EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end()) << "every background looks different";
  EXPECT_NE(looks.front(), nullptr);

  ASSERT_NE(c.Casco, nullptr);
  // As a child of the creature the helmet moves with it, so the controller only has to switch it
  // on and off.
  EXPECT_EQ(c.Casco->transform().Parent(), &fx.Objeto("criatura").transform());
  EXPECT_FALSE(TieneCollider(*c.Casco));
  ASSERT_EQ(c.Props.size(), 4u);
  for (const engine::GameObject* p : c.Props) {
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(TieneCollider(*p)) << p->Name();
  }
  ASSERT_EQ(c.TextosTiendaFondos.size(), 4u);
  ASSERT_EQ(c.PropsTiendaText.size(), 4u);
  // The store is empty, so nothing is owned yet and every label shows its price.
  for (const engine::Text* t : c.TextosTiendaFondos) EXPECT_EQ(t->text, "20000");
  for (const engine::Text* t : c.PropsTiendaText) EXPECT_EQ(t->text, "2000");

  const engine::AudioSource* music = fx.Objeto("Musica").GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(music->mute);

  // Every field can be read by name.
  for (const char* field : {"Beep", "BeepRuidoCompra", "BeepRuidoCancel", "BeepRuidoMagico", "PanelJuegos",
                            "PanelOscuro", "PanelTienda", "cpanelOscuro", "colorfinal", "Nombre", "TPubli", "InfoMed",
                            "InfoMonedas", "Casco", "Fondos", "TextosTiendaFondos", "TextoMonedasPrin", "Props",
                            "PropsTiendaText"}) {
    EXPECT_TRUE(c.Fields()->Read(c, field).has_value()) << field;
  }
  EXPECT_EQ(c.Fields()->Read(c, "Beep"), "Beep");
  EXPECT_EQ(c.Fields()->Read(c, "Fondos.active"), c.Fondos[0]->Name());
}

TEST(interfacejuegoprin, EachStatusTileIsAButtonWithItsTextRingBuzzAndPressFeel) {
  SalaPrincipal fx;
  fx.Abre();
  for (const char* name : kBotonesEstado) {
    SCOPED_TRACE(name);
    const engine::GameObject& o = fx.Objeto(name);
    const auto* status = o.GetComponent<controlboton>();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->EsteBtn, nullptr);
    // One listener per tile, and it points back at the tile's own object. A second one would
    // handle each tap twice, and a wrong id would show another need's value.
    ASSERT_EQ(status->EsteBtn->onClick.size(), 1u);
    EXPECT_EQ(status->EsteBtn->onClick[0].method, "BotonPulsado");
    EXPECT_EQ(status->EsteBtn->onClick[0].objectId, o.Id());
    ASSERT_NE(status->InfoBtn, nullptr);
    EXPECT_EQ(status->InfoBtn->transform().Parent(), &o.transform());
    ASSERT_NE(status->Aro, nullptr);
    EXPECT_EQ(status->Aro->transform().Parent(), &o.transform());
    // The ring and the pulse start switched off. They belong to the buzz, which other code turns
    // on when a value calls for it.
    EXPECT_FALSE(status->Aro->Enabled());
    ASSERT_NE(status->SonidoVibra, nullptr);
    EXPECT_NE(o.GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(o.GetComponent<PointerListener>(), nullptr);
    const auto* pulse = o.GetComponent<botonvibra>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_FALSE(pulse->Enabled());
    EXPECT_NEAR(pulse->Cantidad, 1.15f, 1e-6f);
  }
}

TEST(interfacejuegoprin, EveryControlIsFingerSizedReadableApartAndOffTheCreature) {
  SalaPrincipal fx;
  fx.prefs.SetInt("Aspecto", 100);  // a creature of full width
  fx.Abre();
  const engine::EventSystem& events = fx.engine.eventSystem();
  std::vector<engine::RectTransform::ScreenRect> rects;
  std::vector<std::string> all(std::begin(kBotonesEstado), std::end(kBotonesEstado));
  all.insert(all.end(), std::begin(kBotonesSala), std::end(kBotonesSala));
  for (const std::string& name : all) {
    SCOPED_TRACE(name);
    const engine::RectTransform::ScreenRect r = fx.Objeto(name).GetComponent<engine::RectTransform>()->Rect();
    // Both sides must be at least 96 units, and the whole button has to lie inside the 720 by 1280
    // screen that the limits below describe.
    EXPECT_GE(r.Size().x, 96.0f);
    EXPECT_GE(r.Size().y, 96.0f);
    EXPECT_GE(r.min.x, 0.0f);
    EXPECT_GE(r.min.y, 0.0f);
    EXPECT_LE(r.max.x, 720.0f);
    EXPECT_LE(r.max.y, 1280.0f);
    // A tap on its centre reaches it, not something drawn over it.
    const engine::GameObject* hit = events.WidgetAt(r.Center().x, r.Center().y);
    ASSERT_NE(hit, nullptr);
    // The topmost widget may be the button's own label or icon, so a direct child counts as a hit
    // too.
    EXPECT_TRUE(hit == &fx.Objeto(name) || hit->transform().Parent() == &fx.Objeto(name).transform())
        << hit->Name();
    // Each button is compared with those before it, which covers every pair once. Two rectangles
    // are apart when one ends where the other begins, or earlier, on either axis, so touching
    // edges are allowed.
    for (const auto& other : rects) {
      const bool apart = r.max.x <= other.min.x || other.max.x <= r.min.x || r.max.y <= other.min.y ||
                         other.max.y <= r.min.y;
      EXPECT_TRUE(apart);
    }
    rects.push_back(r);
  }
  for (const engine::GameObject* o : fx.engine.Objects()) {
    // Texts inside closed panels are skipped, so the size limit covers only what the player sees
    // when the room opens.
    if (!o->ActiveInHierarchy()) continue;
    for (const engine::Text* t : o->GetComponents<engine::Text>()) EXPECT_GE(t->fontSize, 32) << o->Name();
  }

  // The creature and the toy chest stay free to press, and so does the middle of the screen.
  const engine::Camera& camera = *fx.engine.MainCamera();
  const glm::vec3 centre = fx.Objeto("criatura").transform().Position();
  const float radius = 0.26f * scenes::kCreatureScale.x;
  // The centre and four points around it stand for the whole creature. A widget over any of them
  // would take the press before it could reach the creature.
  for (const glm::vec3 edge : {centre, centre + glm::vec3(radius, 0, 0), centre - glm::vec3(radius, 0, 0),
                               centre + glm::vec3(0, radius, 0), centre - glm::vec3(0, radius, 0)}) {
    const glm::vec3 p = camera.WorldToScreenPoint(edge);
    EXPECT_EQ(events.WidgetAt(p.x, p.y), nullptr) << p.x << ", " << p.y;
  }
  const glm::vec2 chest = fx.EnPantalla("Baul");
  EXPECT_EQ(events.WidgetAt(chest.x, chest.y), nullptr);
  // The middle of the 720 by 1280 screen.
  EXPECT_EQ(events.WidgetAt(360.0f, 640.0f), nullptr);
  // Presses beside the creature land on the floor and the back wall.
  EXPECT_EQ(events.WidgetAt(150.0f, 300.0f), nullptr);
}

TEST(interfacejuegoprin, AnOpenPanelIsOnTopOfTheDimmerWhichIsOnTopOfTheRoom) {
  struct Case {
    const char* open;
    std::vector<const char*> buttons;
  };
  // Both panels share the dimmer, so both are tried. The names in the list are the buttons that
  // must stay within reach while their panel is open.
  for (const Case& k : std::vector<Case>{{"BotonJuegos", {"BotonParejas", "BotonJuegoJump", "BotonCierraJuegos"}},
                                         {"AbreTienda", {"BotonCierraTienda"}}}) {
    SCOPED_TRACE(k.open);
    SalaPrincipal fx;
    fx.Abre();
    fx.Llama(k.open);
    fx.Step();
    const engine::EventSystem& events = fx.engine.eventSystem();
    for (const char* name : k.buttons) {
      const engine::RectTransform::ScreenRect r = fx.Objeto(name).GetComponent<engine::RectTransform>()->Rect();
      EXPECT_GE(r.Size().y, 96.0f) << name;
      const engine::GameObject* hit = events.WidgetAt(r.Center().x, r.Center().y);
      ASSERT_NE(hit, nullptr);
      EXPECT_TRUE(hit == &fx.Objeto(name) || hit->transform().Parent() == &fx.Objeto(name).transform()) << name;
    }
    // The room's own buttons are under the dimmer now.
    for (const char* name : kBotonesSala) {
      const glm::vec2 p = fx.Centro(name);
      const engine::GameObject* hit = events.WidgetAt(p.x, p.y);
      // Something has to be there: with no widget at that point the press would fall through to
      // the 3D room behind the panel.
      ASSERT_NE(hit, nullptr);
      EXPECT_NE(hit, &fx.Objeto(name));
    }
  }
}

// ---------------------------------------------------------------------------------------
// Opening the room

TEST(interfacejuegoprin, OpeningHidesThePanelsRestartsTheClockAndReadsTheStore) {
  SalaPrincipal fx;
  fx.prefs.SetString("Nombre", "Mi gatito ñ");
  // A scale of 0 left over from another scene would freeze every wait that counts game time, among
  // them the banner and the exit, so the room must set it back to 1.
  fx.engine.time().SetTimeScale(0.0f);  // as a paused minigame leaves it
  const interfacejuegoprin& c = fx.Abre();
  EXPECT_FALSE(fx.Activo("PanelJuegos"));
  EXPECT_FALSE(fx.Activo("PanelOscuro"));
  EXPECT_FALSE(fx.Activo("PanelTienda"));
  EXPECT_FLOAT_EQ(fx.engine.time().TimeScale(), 1.0f);
  EXPECT_EQ(c.Nombre, "Mi gatito ñ");
  // cpanelOscuro is the clear colour the dimmer starts from and returns to, and colorfinal the
  // three-quarters black it fades to.
  EXPECT_TRUE(Casi(c.cpanelOscuro, {0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Casi(c.colorfinal, {0.0f, 0.0f, 0.0f, 0.75f}));
  // TPubli is set one second ahead of the game clock. It is not the moment of the request itself,
  // which the banner test finds a little after three seconds.
  EXPECT_NEAR(c.TPubli, fx.engine.time().GameTime() + 1.0, 1e-4);
  // Opening asks for exactly one thing, that the adverts be hidden. The banner must not be among
  // the first requests.
  EXPECT_EQ(fx.anuncios, std::vector<std::string>{"OcultaTodos"});
  EXPECT_EQ(fx.Errores(), 0u);
}

TEST(interfacejuegoprin, CoinAndMedicineLabelsShowTheStoreAndBlanksBelowOne) {
  struct Case {
    std::optional<int> stored;
    const char* main;    // TextoMonedasPrin
    const char* second;  // InfoMonedas and InfoMed
  };
  // A damaged negative purse holds nothing.
  const std::vector<Case> cases = {{std::nullopt, "0", " "}, {0, "0", " "},         {-5, "0", " "},
                                   {1, "1", "1"},            {5002, "5002", "5002"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.main);
    SalaPrincipal fx;
    // With no stored value the keys are not written at all, so the case tests a missing purse and
    // not one that holds 0.
    if (k.stored) {
      fx.prefs.SetInt("Monedas", *k.stored);
      fx.prefs.SetInt("Medicina", *k.stored);
    }
    const interfacejuegoprin& c = fx.Abre();
    EXPECT_EQ(c.TextoMonedasPrin->text, k.main);
    // The main label always shows a number, while the two smaller ones go blank below 1. A store
    // of -5 therefore reads \"0\" in one place and a blank in the others.
    EXPECT_EQ(c.InfoMonedas->text, k.second);
    EXPECT_EQ(c.InfoMed->text, k.second);
  }
}

TEST(interfacejuegoprin, TheStoredBackgroundIsShownAndTheSpaceOneBringsTheHelmet) {
  struct Case {
    const char* what;
    std::optional<int> fondo;
    std::optional<int> actual;
    int shown;  // -1: the space background, wherever it is
  };
  // Both keys are needed, and a mask of 0 counts as owning nothing. The chosen number is then kept
  // within the list: 99 becomes 4, the last entry, and -3 becomes 0, the default.
  const std::vector<Case> cases = {
      {"nothing stored", std::nullopt, std::nullopt, 0},
      {"no Fondo", std::nullopt, 2, 0},
      {"Fondo 0", 0, 3, 0},
      {"no FondoActual", 1, std::nullopt, 0},
      {"owned and chosen", 1, 1, 1},
      {"above the last", 15, 99, 4},
      {"negative", 15, -3, 0},
      {"the space one", 15, -1, -1},
  };
  // Where the space background sits is the scene's choice.
  int space = 0;
  {
    SalaPrincipal probe;
    const auto& fondos = probe.Abre().Fondos;
    // Keeps the index found so far unless this entry is the space background. If there were none,
    // space would stay 0, which the ASSERT_GT below rejects before the cases run.
    for (std::size_t i = 0; i < fondos.size(); ++i) space = fondos[i]->Name() == "FondoSpace" ? int(i) : space;
  }
  ASSERT_GT(space, 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SalaPrincipal fx;
    if (k.fondo) fx.prefs.SetInt("Fondo", *k.fondo);
    // The -1 in the table is a mark, not a value to store. It is swapped here for the index the
    // probe found, and the expected background is swapped the same way below.
    if (k.actual) fx.prefs.SetInt("FondoActual", *k.actual == -1 ? space : *k.actual);
    const interfacejuegoprin& c = fx.Abre();
    const int shown = k.shown == -1 ? space : k.shown;
    EXPECT_EQ(Activos(c.Fondos), std::vector<const engine::GameObject*>{c.Fondos[std::size_t(shown)]});
    // The helmet is tied to the background on show, so it is checked in every case and must be off
    // in all those that do not end on the space one.
    EXPECT_EQ(c.Casco->ActiveSelf(), shown == space);
  }
}

TEST(interfacejuegoprin, WithTheHelmetOnTheCreatureIsStillPettable) {
  SalaPrincipal fx;
  fx.prefs.SetInt("Fondo", 15);
  interfacejuegoprin& c = fx.Abre();
  for (std::size_t i = 0; i < c.Fondos.size(); ++i) {
    if (c.Fondos[i]->Name() == "FondoSpace") fx.prefs.SetInt("FondoActual", int(i));
  }
  // The room was already open when the choice was written. This call makes it read the store again
  // without a reload.
  fx.Llama("AjustaFondosInicio");
  ASSERT_TRUE(c.Casco->ActiveInHierarchy());
  const glm::vec2 on = fx.EnPantalla("criatura");
  const auto hit = fx.engine.physics().Raycast(fx.engine.MainCamera()->ScreenPointToRay(on));
  ASSERT_TRUE(hit);
  // A collider on the helmet would lie in front of the creature and be the first thing the ray
  // meets, and petting would stop working in space.
  EXPECT_EQ(hit->gameObject().Name(), "criatura");
}

TEST(interfacejuegoprin, TheStoredPropIsShownOnlyWhenBothKeysAreThere) {
  struct Case {
    std::optional<int> props;
    std::optional<int> actual;
    int shown;  // index into Props, -1 none
  };
  // The stored number counts from 1 and the list from 0, so 2 shows Props[1]. Numbers outside 1 to
  // 4 show nothing and are not clamped as backgrounds are. The case of mask 1 with prop 4 shows
  // that opening asks only whether both keys exist, not whether the mask owns the prop.
  const std::vector<Case> cases = {{std::nullopt, 2, -1}, {2, std::nullopt, -1}, {15, 0, -1}, {15, 2, 1},
                                   {15, 5, -1},           {15, -1, -1},          {1, 4, 3},   {15, 1, 0}};
  for (const Case& k : cases) {
    // -99 stands for a missing key in the trace, since none of the cases stores it.
    SCOPED_TRACE(testing::Message() << k.props.value_or(-99) << " " << k.actual.value_or(-99));
    SalaPrincipal fx;
    if (k.props) fx.prefs.SetInt("Props", *k.props);
    if (k.actual) fx.prefs.SetInt("PropActual", *k.actual);
    const interfacejuegoprin& c = fx.Abre();
    std::vector<const engine::GameObject*> want;
    if (k.shown >= 0) want.push_back(c.Props[std::size_t(k.shown)]);
    EXPECT_EQ(Activos(c.Props), want);
  }
}

TEST(interfacejuegoprin, OwnedItemsPriceLabelsReadOk) {
  SalaPrincipal fx;
  fx.prefs.SetInt("Fondo", 5);  // backgrounds 1 and 3
  fx.prefs.SetInt("Props", 10);  // props 2 and 4
  const interfacejuegoprin& c = fx.Abre();
  std::vector<std::string> fondos, props;
  for (const engine::Text* t : c.TextosTiendaFondos) fondos.push_back(t->text);
  for (const engine::Text* t : c.PropsTiendaText) props.push_back(t->text);
  // Label i stands for bit i of the mask: 5 = 1 + 4 marks the first and third labels, and 10 = 2 +
  // 8 the second and fourth.
  EXPECT_EQ(fondos, (std::vector<std::string>{"Ok", "20000", "Ok", "20000"}));
  EXPECT_EQ(props, (std::vector<std::string>{"2000", "Ok", "2000", "Ok"}));
}

TEST(interfacejuegoprin, TheMusicFollowsThePlayersSetting) {
  struct Case {
    std::optional<int> musica;
    bool muted;
  };
  // Only a stored 0 silences the music. A missing key leaves it on, and so does any other number,
  // such as 7.
  for (const Case& k : std::vector<Case>{{std::nullopt, false}, {0, true}, {1, false}, {7, false}}) {
    SCOPED_TRACE(k.musica.value_or(-99));
    SalaPrincipal fx;
    if (k.musica) fx.prefs.SetInt("Musica", *k.musica);
    fx.Abre();
    EXPECT_EQ(fx.Objeto("Musica").GetComponent<engine::AudioSource>()->mute, k.muted);
  }
}

// ---------------------------------------------------------------------------------------
// Moving on

TEST(interfacejuegoprin, EachRoomButtonSavesTheNeedsDimsAsksForItsAdvertsAndLoadsItsScene) {
  struct Case {
    const char* method;
    const char* scene;
    std::vector<std::string> adverts;
  };
  // The requests are compared in order as well as by name. The bathroom does not ask for the
  // banner to be hidden, and the realidad scene asks for no full-screen advert.
  const std::vector<Case> cases = {
      {"BotonCocina", "cocina", {"OcultaTodos", "MuestraCompleto"}},
      {"BotonBanyo", "bathroom", {"MuestraCompleto"}},
      {"BotonHabita", "habitacion", {"OcultaTodos", "MuestraCompleto"}},
      {"BotonParejas", "juegoparejas", {"OcultaTodos", "MuestraCompleto"}},
      {"BotonJuegoJump", "Jumpgame", {"OcultaTodos", "MuestraCompleto"}},
      {"BotonRealidad", "realidad", {"OcultaTodos"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.method);
    SalaPrincipal fx;
    fx.Abre();
    fx.anuncios.clear();
    // The room knows nothing of this key, so finding it on disk later proves that the whole store
    // was saved.
    fx.prefs.SetInt("prueba", 7);  // something not yet saved
    // What the pet feels now, in memory only: fed since the room opened.
    auto* criatura = dynamic_cast<bixoprincipal*>(fx.engine.FindBehaviour("bixoprincipal"));
    ASSERT_NE(criatura, nullptr);
    // These values differ from the stored ones on purpose. If the room saved without first asking
    // the creature to write its needs, the old numbers would reach the disk and the next room
    // would start from them.
    criatura->Comida = 88;
    criatura->Estado = 77;
    const int saves = fx.backend.SaveCount();
    fx.Llama(k.method);
    EXPECT_EQ(fx.anuncios, k.adverts);
    EXPECT_TRUE(fx.Activo("PanelOscuro"));
    // One save in all. The needs must be written into prefs before it, since a save made first
    // would leave them in memory only.
    EXPECT_EQ(fx.backend.SaveCount(), saves + 1);
    EXPECT_EQ(fx.Durable("prueba"), "7");
    EXPECT_EQ(fx.engine.audio().CountPlayed("Beep"), 1u);
    // The next room reads the needs from the store: they go with this same save.
    EXPECT_EQ(fx.Durable("Comida"), "88");
    EXPECT_EQ(fx.Durable("Estado"), "77");
    // A need the test did not touch goes along too, at the value the creature has with an empty
    // store.
    EXPECT_EQ(fx.Durable("Suenio"), "61");
    // The handler only asks for the new scene; the change happens in the next Step. Until then the
    // room and its objects are still there to be checked.
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), k.scene);
  }
}

// Every room whose row names a message of the main room is reached by that message, with the
// adverts its row asks for: a room added to the registry needs no handler of its own.
TEST(interfacejuegoprin, EachRowsMessageLeavesForItsRoomWithItsAdverts) {
  for (const salas::Sala& sala : salas::kSalas) {
    // A row without a button name is not entered through a message of the main room, so there is
    // nothing to call for it.
    if (sala.boton.empty()) continue;
    SCOPED_TRACE(sala.boton);
    SalaPrincipal fx;
    fx.Abre();
    fx.anuncios.clear();
    fx.Llama(sala.boton);
    // Here the counts are checked, not the order. The flags in the row decide whether each request
    // is sent once or not at all.
    EXPECT_EQ(fx.Pedidos("OcultaTodos"), sala.ocultaBanner ? 1 : 0);
    EXPECT_EQ(fx.Pedidos("MuestraCompleto"), sala.muestraCompleto ? 1 : 0);
    fx.Step();
    EXPECT_EQ(fx.engine.CurrentScene(), sala.escena);
  }
}

TEST(interfacejuegoprin, TappingEachButtonReachesItsRoom) {
  struct Case {
    std::vector<const char*> taps;
    const char* scene;
  };
  // The two minigames need a first tap to open their panel, as their buttons cannot be reached
  // before that. Unlike the tests that call methods by name, this one goes through the hit test
  // and the button's listener.
  const std::vector<Case> cases = {{{"BotonCocina"}, "cocina"},
                                   {{"BotonBanyo"}, "bathroom"},
                                   {{"BotonHabita"}, "habitacion"},
                                   {{"BotonRealidad"}, "realidad"},
                                   {{"BotonJuegos", "BotonParejas"}, "juegoparejas"},
                                   {{"BotonJuegos", "BotonJuegoJump"}, "Jumpgame"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.taps.back());
    SalaPrincipal fx;
    fx.Abre();
    for (const char* name : k.taps) fx.Toca(std::string_view(name));
    EXPECT_EQ(fx.engine.CurrentScene(), k.scene);
  }
}

TEST(interfacejuegoprin, TheGamesPanelOpensOverTheDimmerAndClosesWithTheBannerRearmed) {
  SalaPrincipal fx;
  interfacejuegoprin& c = fx.Abre();
  // Waiting past the banner's time leaves TPubli at 0. That makes it possible to see below that
  // opening the panel does not arm it and that closing does.
  fx.StepSeconds(4.0);  // the opening banner has come and gone
  fx.anuncios.clear();
  const int saves = fx.backend.SaveCount();
  fx.Toca("BotonJuegos");
  EXPECT_TRUE(fx.Activo("PanelJuegos"));
  EXPECT_TRUE(fx.Activo("PanelOscuro"));
  EXPECT_EQ(fx.backend.SaveCount(), saves + 1);
  EXPECT_EQ(fx.anuncios, std::vector<std::string>{"OcultaTodos"});
  EXPECT_EQ(c.TPubli, 0.0f) << "opening a panel does not arm the banner";

  fx.StepSeconds(1.0);
  // The dimmer has to have moved away from its clear colour first, or the check after closing
  // would prove nothing about the reset.
  EXPECT_FALSE(Casi(fx.Oscuro(), c.cpanelOscuro));
  fx.Toca("BotonCierraJuegos");
  EXPECT_FALSE(fx.Activo("PanelJuegos"));
  EXPECT_FALSE(fx.Activo("PanelOscuro"));
  EXPECT_TRUE(Casi(fx.Oscuro(), c.cpanelOscuro));
  EXPECT_GT(c.TPubli, 0.0f);
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
}

TEST(interfacejuegoprin, TheDimmerFadesTowardsThreeQuartersBlackAndRestartsAfterEachClose) {
  SalaPrincipal fx;
  fx.Abre();
  fx.Llama("BotonJuegos");
  fx.Step();
  // In one frame the dimmer covers five times the frame's length as a fraction of the way, so the
  // first frame ends at an alpha of 0.75 * 5 * kFrame.
  const float t = 5.0f * testing_support::EngineFixture::kFrame;
  EXPECT_TRUE(Casi(fx.Oscuro(), engine::Color::Lerp({0, 0, 0, 0}, {0, 0, 0, 0.75f}, t)));
  fx.StepSeconds(3.0);
  // The tolerance is wider here because three seconds of fading only need to bring the colour
  // within a thousandth of its target.
  EXPECT_TRUE(Casi(fx.Oscuro(), {0, 0, 0, 0.75f}, 1e-3f));
  fx.Llama("CierraOpciones");
  fx.Llama("AbreTienda");
  fx.Step();
  // The first frame after reopening matches the very first one, so closing must have put the
  // colour back. Otherwise the second panel would open over a screen already dark. The other panel
  // is used here, since both share the dimmer.
  EXPECT_TRUE(Casi(fx.Oscuro(), engine::Color::Lerp({0, 0, 0, 0}, {0, 0, 0, 0.75f}, t)));
}

TEST(interfacejuegoprin, TheShopOpensWithFreshCoinsAndClosesWithTheBannerRearmed) {
  SalaPrincipal fx;
  interfacejuegoprin& c = fx.Abre();
  EXPECT_EQ(c.TextoMonedasPrin->text, "0");
  // Coins earned after the room opened. The labels still show the old amount, so opening the shop
  // has to read the store again.
  fx.prefs.SetInt("Monedas", 250);
  fx.anuncios.clear();
  const int saves = fx.backend.SaveCount();
  fx.Toca("BotonTienda");
  EXPECT_TRUE(fx.Activo("PanelTienda"));
  EXPECT_TRUE(fx.Activo("PanelOscuro"));
  EXPECT_EQ(fx.backend.SaveCount(), saves + 1);
  // Set only in memory above, so it can be on disk only because opening the shop saves.
  EXPECT_EQ(fx.Durable("Monedas"), "250");
  EXPECT_EQ(fx.anuncios, std::vector<std::string>{"OcultaTodos"});
  EXPECT_EQ(c.TextoMonedasPrin->text, "250");
  EXPECT_EQ(c.InfoMonedas->text, "250");

  fx.Toca("BotonCierraTienda");
  EXPECT_FALSE(fx.Activo("PanelTienda"));
  EXPECT_FALSE(fx.Activo("PanelOscuro"));
  EXPECT_TRUE(Casi(fx.Oscuro(), c.cpanelOscuro));
  // Closing sets the time afresh from the current clock. The slack of 0.05 allows for the frames
  // the tap itself takes.
  EXPECT_NEAR(c.TPubli, fx.engine.time().GameTime() + 1.0, 0.05);
}

TEST(interfacejuegoprin, TheClickPlaysOnlyWhileTheRoomsAudioSourceIsEnabled) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    SalaPrincipal fx;
    interfacejuegoprin& c = fx.Abre();
    // Only the component is switched off, not its object, so the room goes on working and just
    // makes no click.
    c.gameObject().GetComponent<engine::AudioSource>()->SetEnabled(enabled);
    fx.Llama("soloBeep");
    EXPECT_EQ(fx.engine.audio().CountPlayed("Beep"), enabled ? 1u : 0u);
  }
}

// ---------------------------------------------------------------------------------------
// The back key and the exit

TEST(interfacejuegoprin, TheBackKeyClosesTheOpenPanelFirstAndOnlyThenLeaves) {
  struct Case {
    const char* open;  // nullptr: nothing open
    const char* closes;
  };
  for (const Case& k : std::vector<Case>{{"BotonJuegos", "PanelJuegos"}, {"AbreTienda", "PanelTienda"}}) {
    SCOPED_TRACE(k.open);
    SalaPrincipal fx;
    interfacejuegoprin& c = fx.Abre();
    fx.Llama(k.open);
    fx.Step();
    fx.Atras();
    EXPECT_FALSE(fx.Activo(k.closes));
    EXPECT_FALSE(fx.Activo("PanelOscuro"));
    EXPECT_TRUE(Casi(fx.Oscuro(), c.cpanelOscuro));
    EXPECT_GT(c.TPubli, 0.0f);
    // Twice the exit's delay of a second and a half. If the key had also started the exit, the
    // start menu would be open by now.
    fx.StepSeconds(3.0);
    EXPECT_EQ(fx.engine.CurrentScene(), "principal");
    // Leaving writes the needs, so a missing Estado shows that the exit never began.
    EXPECT_FALSE(fx.prefs.HasKey("Estado"));
  }
  // With the games panel over the shop, the key closes the games panel alone.
  SalaPrincipal fx;
  fx.Abre();
  fx.Llama("AbreTienda");
  // Opened second, over the shop, with no Step in between. The key must take one panel per press,
  // starting with the games.
  fx.Llama("BotonJuegos");
  fx.Atras();
  EXPECT_FALSE(fx.Activo("PanelJuegos"));
  EXPECT_TRUE(fx.Activo("PanelTienda"));
  // With nothing open it leaves.
  fx.Atras();
  EXPECT_FALSE(fx.Activo("PanelTienda"));
  fx.Atras();
  EXPECT_TRUE(fx.Activo("PanelOscuro"));
  // The needs are in the store as soon as the exit begins, before the wait, so nothing is lost if
  // the game closes during it.
  EXPECT_TRUE(fx.prefs.HasKey("Estado"));
  fx.StepSeconds(1.6);
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
}

TEST(interfacejuegoprin, LeavingWritesTheNeedsDurablyAndOpensTheStartMenuAfterASecondAndAHalf) {
  SalaPrincipal fx;
  fx.Abre();
  fx.anuncios.clear();
  const int saves = fx.backend.SaveCount();
  fx.Toca("BotonSalir");
  // The order is the reverse of the one the room buttons use: here the full-screen advert is asked
  // for first and the hiding comes second.
  EXPECT_EQ(fx.anuncios, (std::vector<std::string>{"MuestraCompleto", "OcultaTodos"}));
  EXPECT_TRUE(fx.Activo("PanelOscuro"));
  // Only more than before is asked for, because the exit may save more than once.
  EXPECT_GT(fx.backend.SaveCount(), saves);
  EXPECT_EQ(fx.engine.audio().CountPlayed("Beep"), 1u);
  // The needs of an empty store, as the creature wrote them, are already on disk.
  EXPECT_EQ(fx.Durable("Estado"), "60");
  EXPECT_EQ(fx.Durable("Comida"), "63");
  EXPECT_EQ(fx.Durable("Suciedad"), "62");
  EXPECT_EQ(fx.Durable("Suenio"), "61");
  EXPECT_EQ(fx.Durable("Enfermo"), "0");
  // The two waits lie on either side of the second and a half: 1.4 is still too early, and 1.4 +
  // 0.2 = 1.6 is past it.
  fx.StepSeconds(1.4);
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  fx.StepSeconds(0.2);
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
}

TEST(interfacejuegoprin, TheExitWaitsGameTimeSoASlowedGameWaitsLonger) {
  SalaPrincipal fx;
  fx.Abre();
  fx.engine.time().SetTimeScale(0.5f);
  fx.Llama("Salir");
  fx.StepSeconds(2.9);  // 1.45 s of game time
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
  // Brings the total to 3.1 s of real time, which at half speed is 1.55 s of game time and just
  // past the limit of 1.5.
  fx.StepSeconds(0.2);
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
}

// ---------------------------------------------------------------------------------------
// The banner

TEST(interfacejuegoprin, TheBannerIsAskedForOnceALittleOverThreeSecondsAfterOpeningAndAfterEachClose) {
  SalaPrincipal fx;
  fx.Abre();
  // The two waits close in on the moment: nothing at 2.9 s and one request by 3.1 s. The long wait
  // after them shows that the request disarms itself and does not repeat.
  fx.StepSeconds(2.9);
  EXPECT_EQ(fx.Pedidos("MuestraBanner"), 0);
  fx.StepSeconds(0.2);
  EXPECT_EQ(fx.Pedidos("MuestraBanner"), 1);
  fx.StepSeconds(10.0);
  EXPECT_EQ(fx.Pedidos("MuestraBanner"), 1);

  for (const char* open : {"BotonJuegos", "AbreTienda"}) {
    SCOPED_TRACE(open);
    const long before = fx.Pedidos("MuestraBanner");
    fx.Llama(open);
    // Longer than the banner's delay, so a timer left running behind the panel would be caught
    // here.
    fx.StepSeconds(5.0);
    EXPECT_EQ(fx.Pedidos("MuestraBanner"), before) << "no banner while a panel is open";
    // Each panel has its own closing method, and both must arm the banner again with the full
    // delay counted from the close.
    fx.Llama(std::string_view(open) == "AbreTienda" ? "CierraTienda" : "CierraOpciones");
    fx.StepSeconds(2.9);
    EXPECT_EQ(fx.Pedidos("MuestraBanner"), before);
    fx.StepSeconds(0.3);
    EXPECT_EQ(fx.Pedidos("MuestraBanner"), before + 1);
    fx.StepSeconds(10.0);
    EXPECT_EQ(fx.Pedidos("MuestraBanner"), before + 1);
  }
}

// ---------------------------------------------------------------------------------------
// The status tiles

TEST(interfacejuegoprin, TheFirstFrameShowsTheCreaturesValuesOnTheTiles) {
  SalaPrincipal fx;
  // An empty store would give Estado 60 as well, and then a tile that was never fed could not be
  // told from one that was.
  fx.prefs.SetInt("Estado", 47);  // not the 60% every tile starts with
  fx.prefs.SetInt("Enfermo", 12);
  fx.Abre();
  EXPECT_EQ(fx.Estado("BtnEstado").InfoBtn->text, "47%");
  EXPECT_EQ(fx.Estado("BtnComida").InfoBtn->text, "63%");
  EXPECT_EQ(fx.Estado("BtnBanyo").InfoBtn->text, "62%");
  EXPECT_EQ(fx.Estado("BtnSuenyo").InfoBtn->text, "61%");
  // Health is 100 minus the sickness: 100 - 12 = 88.
  EXPECT_EQ(fx.Estado("BtnSalud").InfoBtn->text, "88%") << "health: the sickness's other side";
  // Looks at what was drawn, not only at the fields. If the tiles got their values after drawing,
  // the starting 60% would flash for one frame.
  const auto& drawn = fx.engine.DrawnTexts();
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "47%"), drawn.end());
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "60%"), drawn.end());
}

TEST(interfacejuegoprin, TappingATileShowsItsValueAgain) {
  SalaPrincipal fx;
  fx.Abre();
  // The text hides itself some time after it was shown. By now it must be off, or the tap would
  // have nothing to bring back.
  fx.StepSeconds(7.0);
  ASSERT_FALSE(fx.Estado("BtnComida").InfoBtn->Enabled());
  fx.Toca("BtnComida");
  EXPECT_TRUE(fx.Estado("BtnComida").InfoBtn->Enabled());
  EXPECT_EQ(fx.Estado("BtnComida").InfoBtn->text, "63%");
  EXPECT_EQ(fx.engine.CurrentScene(), "principal");
}

TEST(interfacejuegoprin, PettingTheMoodUpToNinetyMakesTheMoodTileBuzz) {
  SalaPrincipal fx;
  // Four points below the mark of 90, close enough for one long press to reach it within the wait
  // below.
  fx.prefs.SetInt("Estado", 86);
  fx.Abre();
  const auto* pulse = fx.Objeto("BtnEstado").GetComponent<botonvibra>();
  ASSERT_FALSE(pulse->Enabled());
  fx.engine.input().PressPointer(fx.EnPantalla("criatura"));
  // The finger stays down throughout, since petting goes on for as long as the creature is held.
  fx.StepSeconds(2.2);
  EXPECT_EQ(fx.prefs.GetInt("Estado"), 90);
  EXPECT_TRUE(pulse->Enabled());
  // Only the need that reached its mark may buzz; the others keep their pulse off.
  EXPECT_FALSE(fx.Objeto("BtnComida").GetComponent<botonvibra>()->Enabled());
  fx.engine.input().ReleasePointer();
  fx.StepSeconds(2.5);
  EXPECT_FALSE(pulse->Enabled()) << "the buzz lasts two seconds";
}

// ---------------------------------------------------------------------------------------
// Missing references

TEST(interfacejuegoprin, AControllerWithNothingWiredSkipsWhatIsMissing) {
  SalaPrincipal fx;
  // The scene holds the controller and nothing else, so its object references are null and its
  // lists are empty.
  fx.AddScene("vacia", [](engine::Engine& e) { e.CreateObject("Interface").AddComponent<interfacejuegoprin>(); });
  // The store asks for a background and a prop that this scene does not have. That takes the code
  // to the point where it would index the empty lists, which an empty store would skip.
  fx.prefs.SetInt("Fondo", 3);
  fx.prefs.SetInt("FondoActual", 1);
  fx.prefs.SetInt("Props", 3);
  fx.prefs.SetInt("PropActual", 1);
  fx.Load("vacia");
  fx.Step();
  for (const char* m : {"soloBeep", "GestionaMusica", "BotonJuegos", "CierraOpciones", "AbreTienda", "CierraTienda",
                        "ActualizaMonedas", "ActualizaBtnMedicina", "AjustaFondosInicio", "SetPropsIni",
                        "ActualizaTextosTienda"}) {
    fx.Llama(m);
  }
  // Without panels the key finds nothing to close, so it goes straight to the exit. That has to
  // work without a dimmer or a presenter too.
  fx.Atras();
  fx.StepSeconds(1.6);
  EXPECT_EQ(fx.engine.CurrentScene(), "Intro");
  // Skipping a missing reference must be silent as well: not one error line from opening, from the
  // calls or from the exit.
  EXPECT_EQ(fx.Errores(), 0u);
}

}  // namespace
