#include "hub/CopiasPartida.h"

#include "core/ClavesGuardadas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

const engine::MessageTableBase* CopiasPartida::Messages() const {
  static const engine::MessageTable<CopiasPartida> table{{"AbreCopias", &CopiasPartida::AbreCopias},
                                                         {"CierraCopias", &CopiasPartida::CierraCopias},
                                                         {"Elige", &CopiasPartida::Elige},
                                                         {"Restaura", &CopiasPartida::Restaura},
                                                         {"CancelaCopia", &CopiasPartida::CancelaCopia}};
  return &table;
}

void CopiasPartida::Start() {
  oscuroMenu_ = engine().FindIncludingInactive("PanelOscuro");
  cargandoMenu_ = engine().FindIncludingInactive("Loading");
}

void CopiasPartida::Update() {
  const auto muestra = [](const engine::GameObject* o) { return o && o->ActiveInHierarchy(); };
  const bool ocupado = muestra(oscuroMenu_) || muestra(cargandoMenu_);
  if (Boton && Boton->ActiveSelf() == ocupado) Boton->SetActive(!ocupado);
}

std::string CopiasPartida::Etiqueta(const engine::StoreCopy& copia) {
  const auto nombre = copia.values.find(claves::Nombre);
  const auto* texto = nombre == copia.values.end() ? nullptr : std::get_if<std::string>(&nombre->second);
  const bool conCriatura = copia.values.contains(claves::Nacimiento);
  const std::string quien = texto && !texto->empty() ? *texto : (conCriatura ? "(sin nombre)" : "(sin mascota)");
  return quien + " · " + copia.date;
}

void CopiasPartida::AbreCopias() {
  copias_ = prefs().Copies();
  elegida_ = -1;
  if (Panel) Panel->SetActive(true);
  Muestra();
}

void CopiasPartida::CierraCopias() {
  elegida_ = -1;
  if (Panel) Panel->SetActive(false);
}

void CopiasPartida::Elige(int fila) {
  if (fila < 0 || fila >= static_cast<int>(copias_.size()) || fila >= static_cast<int>(Filas.size())) return;
  elegida_ = fila;
  Muestra();
}

void CopiasPartida::CancelaCopia() {
  elegida_ = -1;
  Muestra();
}

bool CopiasPartida::Atras() {
  if (!Panel || !Panel->ActiveSelf()) return false;
  if (elegida_ >= 0) {
    CancelaCopia();
  } else {
    CierraCopias();
  }
  return true;
}

void CopiasPartida::Restaura() {
  if (elegida_ < 0 || elegida_ >= static_cast<int>(copias_.size())) return;
  const engine::StoreCopy copia = copias_[static_cast<std::size_t>(elegida_)];
  if (!prefs().RestoreCopy(copia.id)) {
    log().Error("copias: no se pudo restaurar \"" + copia.id + "\"");
    CancelaCopia();
    return;
  }
  log().Write("copias: restaurada la copia \"" + copia.id + "\" (" + Etiqueta(copia) + ")");
  // The start menu again, on the restored game (its coins, its creature).
  engine().LoadScene(engine().CurrentScene());
}

void CopiasPartida::Muestra() {
  const bool confirmando = elegida_ >= 0;
  for (std::size_t i = 0; i < Filas.size(); ++i) {
    const bool hay = i < copias_.size();
    if (Filas[i]) Filas[i]->SetActive(hay && !confirmando);
    if (hay && i < TextosFilas.size() && TextosFilas[i]) TextosFilas[i]->text = Etiqueta(copias_[i]);
  }
  if (SinCopias) SinCopias->SetActive(copias_.empty());
  if (Confirma) Confirma->SetActive(confirmando);
  if (confirmando && TextoConfirma) {
    TextoConfirma->text = "¿Restaurar " + Etiqueta(copias_[static_cast<std::size_t>(elegida_)]) + "?";
  }
}
