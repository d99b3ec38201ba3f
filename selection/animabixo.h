#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MiAdn.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Text;
class Transform;
struct AudioClip;
struct Material;
struct Mesh;
struct Texture;
}  // namespace engine

// The candidate creature of the selection scene, on "Gatito": shows one genome of a batch
// of random ones at a time, browses them, draws a new batch, and adopts the one on screen
// with the name the naming panel hands over (the genome, the name and the birth time are
// stored and the main room opens). The back key returns to the start menu.
class animabixo : public engine::Behaviour {
 public:
  std::string_view ClassName() const override { return "animabixo"; }
  const engine::MessageTableBase* Messages() const override;
  const engine::FieldTableBase* Fields() const override;

  void Start() override;
  void Update() override;

  void Adelante();  // the next candidate, after the last the first
  void Atras();  // the previous candidate, before the first the last
  void Regenera();  // a new batch; its first candidate is the plain default creature
  void Salir();  // back to the start menu
  void Despegar();  // the adopted candidate starts flying off
  void Aterriza();  // the flight is called off: the candidate slides back to its place
  // Stores the candidate on screen with this name and the birth time, then opens the main
  // room; the special creature name (a setting) also gives coins and switches adverts off.
  void GrabaYSale(std::string Nombre);
  void AsignaClases(int n);  // draws record n from the engine's random generator
  void FijaAdn(int c);  // shows record c on the model, widths taken from EscalaAct

  glm::vec3 EscalaAct{1.0f};  // the model's local scale at start (set here)
  glm::vec3 PosInicial{0.0f};  // the model's position at start; it slides back here (set here)
  glm::quat Cabeza{1.0f, 0.0f, 0.0f, 0.0f};  // local rotation at start, back on release (set here)
  engine::Text* Info = nullptr;  // shows the candidate's number; optional
  int Bixoactual = 0;  // the candidate on screen, 0 .. NumBixos - 1
  int NumBixos = 100;  // candidates in a batch
  std::shared_ptr<const engine::AudioClip> Beep{};  // on browse and on a new batch
  std::vector<std::shared_ptr<engine::Mesh>> Aspectos{};  // body meshes, by Forma
  std::vector<std::shared_ptr<engine::Texture>> Pieles{};  // skin textures, by Piel
  std::vector<std::shared_ptr<engine::Texture>> txOjos{};  // eye textures, by SepOjos
  std::shared_ptr<engine::Material> matOjos{};  // the eye material whose texture is set
  engine::MeshRenderer* Meshgato = nullptr;  // the body
  engine::Animator* anim = nullptr;
  engine::GameObject* Loading = nullptr;  // the loading indicator, shown as the main room loads
  bool Despega = false;  // flying off after the name was confirmed
  std::vector<MiAdn> ADN{};  // the batch (set here)
  MiAdn AdnOrig{.Boca = 1};  // the plain default creature, first of every batch

 private:
  engine::Transform& Modelo() const;
  void Suena() const;
  void MiraPuntero();
};
