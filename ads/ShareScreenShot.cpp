#include "ads/ShareScreenShot.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/FrameReader.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace {

// Sharing is rare and a name clash within one second rarer: a few tries are plenty.
constexpr int kMaxRepeticiones = 100;

}  // namespace

const engine::MessageTableBase* ShareScreenShot::Messages() const {
  static const engine::MessageTable<ShareScreenShot> table{
      {"ButtonShare", &ShareScreenShot::ButtonShare},
      {"ShareMethode", &ShareScreenShot::ShareMethode},
  };
  return &table;
}

const engine::FieldTableBase* ShareScreenShot::Fields() const {
  using S = ShareScreenShot;
  static const engine::FieldTable<S> table{
      {"isProcessing", &S::isProcessing}, {"AndroidUrl", &S::AndroidUrl}, {"shareScore", &S::shareScore},
      {"width", &S::width},               {"height", &S::height},         {"offsetX", &S::offsetX},
      {"offsetY", &S::offsetY},           {"destination", &S::destination},
      {"Aviso", [](const S& s) { return s.Aviso ? s.Aviso->text : std::string("null"); }},
      {"AvisoCarpeta", [](const S& s) { return s.AvisoCarpeta ? s.AvisoCarpeta->text : std::string("null"); }},
  };
  return &table;
}

std::string ShareScreenShot::NombreFoto(double utcSeconds, int repeticion) {
  const auto seconds = static_cast<std::time_t>(std::floor(utcSeconds));
  std::tm local{};
  localtime_r(&seconds, &local);
  char fecha[32];
  const std::size_t n = std::strftime(fecha, sizeof fecha, "%Y-%m-%d-%H%M%S", &local);
  std::string nombre = "tarvelon" + std::string(fecha, n);
  if (repeticion > 1) nombre += "-" + std::to_string(repeticion);
  return nombre + ".png";
}

void ShareScreenShot::Start() {
  shareScore = std::to_string(prefs().GetInt(claves::Record));
  MuestraPanelAviso(false);
}

void ShareScreenShot::Update() {
  if (avisoRestante <= 0.0f) return;
  avisoRestante -= time().DeltaTime();
  if (avisoRestante <= 0.0f) MuestraPanelAviso(false);
}

void ShareScreenShot::ButtonShare() {
  shareScore = std::to_string(prefs().GetInt(claves::Record));
  log().Trace("Record " + shareScore);
  if (isProcessing) return;
  StartSequence(Captura());
}

engine::Sequence ShareScreenShot::Captura() {
  width = static_cast<float>(input().ScreenWidth());
  height = static_cast<float>(input().ScreenHeight());
  offsetX = 0.0f;
  offsetY = 0.0f;
  if (CanvasInt) CanvasInt->SetActive(false);
  std::vector<engine::GameObject*> ocultas;
  for (engine::GameObject* pieza : OtraInterfaz) {
    if (pieza && pieza->ActiveSelf()) {
      pieza->SetActive(false);
      ocultas.push_back(pieza);
    }
  }
  isProcessing = true;
  // The frame is drawn without the interface before it is read.
  co_await engine::WaitEndOfFrame();
  engine::FrameReader* reader = engine().frameReader();
  const std::vector<std::uint8_t> png =
      reader ? reader->ReadPng(static_cast<int>(offsetX), static_cast<int>(offsetY), static_cast<int>(width),
                               static_cast<int>(height))
             : std::vector<std::uint8_t>{};
  if (png.empty()) {
    log().Write("ShareScreenShot: no picture to take in this run (no drawn frame)");
  } else if (const std::string ruta = GuardaNueva(png); !ruta.empty()) {
    destination = ruta;
    log().Write("ShareScreenShot: picture saved to " + destination);
    engine().urlOpener().Open(destination);
    ShareMethode();
  }
  isProcessing = false;
  if (CanvasInt) CanvasInt->SetActive(true);
  for (engine::GameObject* pieza : ocultas) pieza->SetActive(true);
}

std::string ShareScreenShot::GuardaNueva(const std::vector<std::uint8_t>& png) {
  const std::filesystem::path& carpeta = engine().dataFolder();
  if (carpeta.empty()) {
    log().Write("ShareScreenShot: no data folder to keep the picture in");
    return "";
  }
  const double ahora = engine().NowUtc();
  for (int repeticion = 1; repeticion <= kMaxRepeticiones; ++repeticion) {
    // Absolute, as the platform's opener takes only a full path.
    std::error_code sinRuta;
    const std::filesystem::path ruta = std::filesystem::absolute(carpeta / NombreFoto(ahora, repeticion), sinRuta);
    // "x": created only if no file has that name, so an earlier picture is never replaced.
    std::FILE* archivo = std::fopen(ruta.c_str(), "wbx");
    if (!archivo) {
      std::error_code error;
      if (std::filesystem::exists(ruta, error)) continue;
      log().Error("ShareScreenShot: cannot write " + ruta.string());
      return "";
    }
    const bool escrito = std::fwrite(png.data(), 1, png.size(), archivo) == png.size();
    const bool cerrado = std::fclose(archivo) == 0;
    if (escrito && cerrado) return ruta.string();
    std::error_code error;
    std::filesystem::remove(ruta, error);
    log().Error("ShareScreenShot: cannot write " + ruta.string());
    return "";
  }
  log().Error("ShareScreenShot: too many pictures in one second; this one is not kept");
  return "";
}

void ShareScreenShot::ShareMethode() {
  if (destination.empty()) return;
  engine::ShareRequest peticion;
  peticion.file = destination;
  peticion.text = Invitacion();
  peticion.subject = "SUBJECT";
  // The picture is a PNG, and it is announced as one.
  peticion.type = "image/png";
  MuestraAviso(engine().share().Send(peticion));
}

void ShareScreenShot::MuestraAviso(const std::string& servicio) {
  if (!Aviso) return;
  const std::filesystem::path ruta(destination);
  Aviso->text = "Foto guardada: " + ruta.filename().string();
  if (AvisoCarpeta) {
    AvisoCarpeta->text = ruta.parent_path().string() + (servicio.empty() ? "" : " · " + servicio);
    // A folder's path reads the same in every language; the service's words are the game's.
    AvisoCarpeta->translated = !servicio.empty();
  }
  MuestraPanelAviso(true);
  avisoRestante = TiempoAviso;
}

void ShareScreenShot::MuestraPanelAviso(bool visible) {
  if (PanelAviso) PanelAviso->SetActive(visible);
  if (Aviso) Aviso->gameObject().SetActive(visible);
  if (AvisoCarpeta) AvisoCarpeta->gameObject().SetActive(visible);
}
