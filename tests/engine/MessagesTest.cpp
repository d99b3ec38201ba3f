// Named messages between objects, and the fields a behaviour lets checks read by name.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::MessageArg;

class Comedero : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Comedero"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<Comedero> table{
        {"Llenar", &Comedero::Llenar},         {"PonRaciones", &Comedero::PonRaciones},
        {"PonVelocidad", &Comedero::PonVelocidad}, {"PonNombre", &Comedero::PonNombre},
        {"PonEtiqueta", &Comedero::PonEtiqueta}};
    return &table;
  }
  const engine::FieldTableBase* Fields() const override {
    static const engine::FieldTable<Comedero> table{
        {"llenado", &Comedero::llenado},
        {"raciones", &Comedero::raciones},
        {"velocidad", &Comedero::velocidad},
        {"nombre", &Comedero::nombre},
        {"posicion", &Comedero::posicion},
        {"total", &Comedero::total},
        {"resumen", std::function<std::string(const Comedero&)>(
                        [](const Comedero& c) { return c.nombre + ":" + std::to_string(c.raciones); })}};
    return &table;
  }
  void Llenar() { llenado = true; ++calls; }
  void PonRaciones(int n) { raciones = n; ++calls; }
  void PonVelocidad(float v) { velocidad = v; ++calls; }
  void PonNombre(const std::string& s) { nombre = s; ++calls; }
  void PonEtiqueta(std::string s) { etiqueta = std::move(s); ++calls; }

  static int total;
  bool llenado = false;
  int raciones = -1;
  float velocidad = -1.0f;
  std::string nombre = "-";
  std::string etiqueta = "-";
  glm::vec3 posicion{1, 2, 3};
  int calls = 0;
};
int Comedero::total = 0;

// Another class on the same object that answers one of the same names.
class Campana : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Campana"; }
  const engine::MessageTableBase* Messages() const override {
    static const engine::MessageTable<Campana> table{{"Llenar", &Campana::Sonar}};
    return &table;
  }
  void Sonar() { ++rings; }
  int rings = 0;
};

// A behaviour that answers nothing at all.
class Mudo : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Mudo"; }
};

struct Kitchen : testing_support::EngineFixture {
  Comedero* bowl = nullptr;
  Campana* bell = nullptr;
  Comedero* lookalike = nullptr;
  Kitchen() {
    AddScene("Cocina", [this](Engine& e) {
      GameObject& o = e.CreateObject("Comedero");
      o.AddComponent<Mudo>();
      bowl = &o.AddComponent<Comedero>();
      bell = &o.AddComponent<Campana>();
      lookalike = &e.CreateObject("comedero").AddComponent<Comedero>();
      e.CreateObject("Comedero2").AddComponent<Comedero>();
      e.CreateObject("Mudo").AddComponent<Mudo>();
      GameObject& hidden = e.CreateObject("Escondido");
      hidden.AddComponent<Comedero>();
      hidden.SetActive(false);
    });
    Load("Cocina");
  }
  engine::Log& log() { return engine.log(); }
};

TEST(Messages, AMessageReachesOnlyTheObjectWithThatExactNameAndEveryAnsweringBehaviour) {
  Kitchen fx;
  EXPECT_TRUE(fx.engine.SendMessage("Comedero", "Llenar"));
  EXPECT_TRUE(fx.bowl->llenado);
  EXPECT_EQ(fx.bell->rings, 1);
  EXPECT_FALSE(fx.lookalike->llenado);
  EXPECT_FALSE(fx.engine.Find("Comedero2")->GetComponent<Comedero>()->llenado);
  // The behaviour that does not answer is passed over quietly.
  EXPECT_TRUE(fx.log().Lines().empty());
}

TEST(Messages, AnAbsentOrInactiveObjectIsSkippedWithoutALogLine) {
  Kitchen fx;
  for (const char* name : {"Nadie", "Escondido", "", "Comedero "}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fx.engine.SendMessage(name, "Llenar"));
    EXPECT_FALSE(fx.engine.SendMessage(name, "Llenar", {}, /*requireReceiver=*/true));
  }
  EXPECT_TRUE(fx.log().Lines().empty());
  EXPECT_FALSE(fx.engine.FindIncludingInactive("Escondido")->GetComponent<Comedero>()->llenado);
}

TEST(Messages, ARequiredReceiverThatIsMissingGivesExactlyOneErrorLine) {
  Kitchen fx;
  EXPECT_FALSE(fx.engine.SendMessage("Mudo", "Llenar", {}, /*requireReceiver=*/true));
  ASSERT_EQ(fx.log().Lines().size(), 1u);
  EXPECT_EQ(fx.log().Lines()[0].level, engine::Log::Level::Error);
  EXPECT_TRUE(fx.log().Contains("Llenar"));
  EXPECT_TRUE(fx.log().Contains("Mudo"));
  fx.ExpectError("SendMessage \"Llenar\" to \"Mudo\" has no receiver");

  // An object whose behaviours answer other names is just as deaf to this one.
  fx.log().Clear();
  EXPECT_FALSE(fx.engine.SendMessage("Comedero", "Vaciar", {}, /*requireReceiver=*/true));
  EXPECT_EQ(fx.log().Lines().size(), 1u);
  fx.ExpectError("SendMessage \"Vaciar\" to \"Comedero\" has no receiver");

  // Unrequired, the same miss says nothing.
  fx.log().Clear();
  EXPECT_FALSE(fx.engine.SendMessage("Comedero", "Vaciar"));
  EXPECT_TRUE(fx.log().Lines().empty());
}

struct ArgCase {
  std::string message;
  MessageArg arg;
  std::string field;
  std::string expected;
};

TEST(Messages, ArgumentsArriveAsTheirTypeOrConvertedFromAnotherOne) {
  const std::vector<ArgCase> cases = {
      {"PonRaciones", 7, "raciones", "7"},
      {"PonRaciones", std::string("42"), "raciones", "42"},
      {"PonRaciones", std::string("-3"), "raciones", "-3"},
      {"PonRaciones", 3.0f, "raciones", "3"},
      {"PonVelocidad", 2.5f, "velocidad", "2.5"},
      {"PonVelocidad", 4, "velocidad", "4"},
      {"PonVelocidad", std::string("0.25"), "velocidad", "0.25"},
      {"PonNombre", std::string("Bixo"), "nombre", "Bixo"},
      {"PonNombre", 12, "nombre", "12"},
      {"PonNombre", 0.5f, "nombre", "0.5"},
      {"PonNombre", MessageArg{}, "nombre", ""},
      {"PonEtiqueta", std::string("Hola mundo"), "etiqueta", "Hola mundo"},
  };
  for (const ArgCase& c : cases) {
    Kitchen fx;
    SCOPED_TRACE(c.message + "(" + engine::MessageArgText(c.arg) + ")");
    EXPECT_TRUE(fx.engine.SendMessage("Comedero", c.message, c.arg, true));
    const std::string read = c.field == "etiqueta" ? fx.bowl->etiqueta : *fx.bowl->Fields()->Read(*fx.bowl, c.field);
    EXPECT_EQ(read, c.expected);
    EXPECT_TRUE(fx.log().Lines().empty());
  }
}

TEST(Messages, AnArgumentThatCannotBeConvertedIsRefusedWithOneLogLine) {
  const std::vector<std::pair<std::string, MessageArg>> cases = {
      {"PonRaciones", std::string("abc")},
      {"PonRaciones", std::string("")},
      {"PonRaciones", std::string("4x")},
      {"PonRaciones", std::string("2.5")},
      {"PonRaciones", MessageArg{}},
      {"PonRaciones", 1e30f},
      {"PonRaciones", std::numeric_limits<float>::quiet_NaN()},
      {"PonVelocidad", std::string("rapido")},
      {"PonVelocidad", MessageArg{}},
  };
  for (const auto& [message, arg] : cases) {
    Kitchen fx;
    SCOPED_TRACE(message + "(" + engine::MessageArgText(arg) + ")");
    // Required: the refusal is the one line; there was a receiver, so no second complaint.
    EXPECT_FALSE(fx.engine.SendMessage("Comedero", message, arg, /*requireReceiver=*/true));
    EXPECT_EQ(fx.bowl->calls, 0);
    ASSERT_EQ(fx.log().Lines().size(), 1u);
    EXPECT_TRUE(fx.log().Contains(message));
    EXPECT_EQ(fx.log().Lines()[0].level, engine::Log::Level::Error);
    fx.ExpectError("message \"" + message + "\" to Comedero cannot take the argument");
  }
}

TEST(Messages, InvokingAnUnknownMessageOnABehaviourIsOneLogLine) {
  Kitchen fx;
  EXPECT_FALSE(fx.engine.Invoke(*fx.bowl, "Volar"));
  EXPECT_FALSE(fx.engine.Invoke(*fx.engine.Find("Mudo")->GetComponent<Mudo>(), "Volar"));
  ASSERT_EQ(fx.log().Lines().size(), 2u);
  EXPECT_TRUE(fx.log().Contains("Comedero"));
  EXPECT_TRUE(fx.log().Contains("Volar"));
  fx.ExpectError("Comedero on \"Comedero\" has no message \"Volar\"");
  fx.ExpectError("Mudo on \"Mudo\" has no message \"Volar\"");
  EXPECT_TRUE(fx.engine.Invoke(*fx.bowl, "PonRaciones", 9));
  EXPECT_EQ(fx.bowl->raciones, 9);
}

TEST(Messages, ABehaviourSendsThroughItsOwnShortcut) {
  class Sender : public engine::Behaviour {
   public:
    void Update() override { SendMessageTo("Comedero", "PonRaciones", 5); }
  };
  Kitchen fx;
  fx.engine.CreateObject("sender").AddComponent<Sender>();
  fx.Step();
  EXPECT_EQ(fx.bowl->raciones, 5);
}

// Sends the messages it declares, and one more when asked to.
class Repartidor : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "Repartidor"; }
  std::span<const engine::SentMessage> SentMessages() const override {
    static constexpr engine::SentMessage kSent[] = {{"Comedero", "Llenar"}, {"Comedero", "PonRaciones"},
                                                    {"Ausente", "Llenar"}};
    return kSent;
  }
  void Reparte(std::string_view object, std::string_view message) { SendMessageTo(object, message, 2); }
};

// Declares a message no one in the scene answers under that name.
class RepartidorTorpe : public Repartidor {
 public:
  std::string_view ClassName() const override { return "RepartidorTorpe"; }
  std::span<const engine::SentMessage> SentMessages() const override {
    static constexpr engine::SentMessage kSent[] = {{"Comedero", "Llena"}, {"Mudo", "Llenar"}};
    return kSent;
  }
};

TEST(Messages, TheSentMessagesOfAClassAreCheckedWhenTheSceneIsBuilt) {
  // Sound: every declared message whose object is in the scene is answered there; an
  // absent object is allowed, as sending to it is.
  {
    Kitchen fx;
    fx.AddScene("reparto", [](Engine& e) {
      e.CreateObject("Comedero").AddComponent<Comedero>();
      e.CreateObject("Repartidor").AddComponent<Repartidor>();
    });
    fx.Load("reparto");
    EXPECT_TRUE(fx.UnexpectedErrors().empty());
  }
  // A misspelt message and an object that answers nothing: one line each, as the scene is built.
  {
    Kitchen fx;
    fx.AddScene("reparto", [](Engine& e) {
      e.CreateObject("Comedero").AddComponent<Comedero>();
      GameObject& mudo = e.CreateObject("Mudo");
      mudo.AddComponent<Mudo>();
      mudo.SetActive(false);  // inactive objects are in the scene too
      e.CreateObject("Repartidor").AddComponent<RepartidorTorpe>();
    });
    fx.Load("reparto");
    fx.ExpectError(
        "scene \"reparto\": RepartidorTorpe on \"Repartidor\" sends \"Llena\" to \"Comedero\", where nothing "
        "answers it");
    fx.ExpectError("sends \"Llenar\" to \"Mudo\", where nothing answers it");
  }
}

TEST(Messages, SendingAMessageTheClassDoesNotListIsAnErrorLineAndStillSent) {
  Kitchen fx;
  Repartidor& r = fx.engine.CreateObject("Repartidor").AddComponent<Repartidor>();
  r.Reparte("Comedero", "PonRaciones");
  EXPECT_EQ(fx.bowl->raciones, 2);
  EXPECT_TRUE(fx.UnexpectedErrors().empty());
  r.Reparte("Comedero", "PonVelocidad");
  EXPECT_FLOAT_EQ(fx.bowl->velocidad, 2.0f);
  fx.ExpectError("Repartidor sends \"PonVelocidad\" to \"Comedero\", which its list of sent messages does not name");
}

TEST(Fields, AFieldTableReadsMembersClassWideValuesAndDerivedTexts) {
  Kitchen fx;
  Comedero::total = 12;
  fx.bowl->raciones = 3;
  fx.bowl->velocidad = 0.1f;
  fx.bowl->nombre = "Bixo";
  const engine::FieldTableBase* fields = fx.bowl->Fields();
  ASSERT_NE(fields, nullptr);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"llenado", "false"}, {"raciones", "3"},     {"velocidad", "0.1"},    {"nombre", "Bixo"},
      {"posicion", "(1, 2, 3)"}, {"total", "12"}, {"resumen", "Bixo:3"},
  };
  for (const auto& [name, text] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fields->Read(*fx.bowl, name), text);
  }
  EXPECT_EQ(fields->Read(*fx.bowl, "nada"), std::nullopt);
  EXPECT_EQ(fields->Names().size(), expected.size());
  // The class-wide value is one for every instance.
  EXPECT_EQ(fields->Read(*fx.lookalike, "total"), "12");
  Comedero::total = 0;
}

TEST(Fields, TheTextOfAFloatReadsBackTheSameFloat) {
  for (float v : {0.1f, 1.0f / 3.0f, 123456.78f, -2.5e-7f, 0.0f}) {
    const std::string text = engine::FieldText(v);
    EXPECT_EQ(std::stof(text), v) << text;
  }
}

}  // namespace
