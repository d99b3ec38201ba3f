#include "scenes/content/KitchenContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/content/CareMeshes.h"
#include "scenes/content/Meshes.h"
#include "scenes/content/Textures.h"

namespace content {

namespace {

using engine::Color;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::shared_ptr<engine::Texture> Share(engine::Texture t) { return std::make_shared<engine::Texture>(std::move(t)); }

float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Shared shapes, made once.
struct Formas {
  std::shared_ptr<engine::Mesh> cilindro = Keep(MakeCylinder("Cilindro", 0.5f, 0.5f, 1.0f));
  std::shared_ptr<engine::Mesh> vaso = Keep(MakeCylinder("Vaso", 0.38f, 0.5f, 1.0f));
  std::shared_ptr<engine::Mesh> esfera = Keep(MakeEllipsoid("Esfera", glm::vec3(0.5f), 12, 18));
  std::shared_ptr<engine::Mesh> rosco = Keep(MakeTorus("Rosco", 0.3f, 0.15f));
  std::shared_ptr<engine::Mesh> glaseado = Keep(MakeTorus("Glaseado", 0.3f, 0.12f));
  std::shared_ptr<engine::Mesh> caja = Keep(MakeRoundedBox("CajaRedonda", glm::vec3(0.5f), 0.08f, 3));
  std::shared_ptr<engine::Mesh> cubo = Keep(MakeBox("Cubo", glm::vec3(1.0f)));
};
const Formas& F() {
  static const Formas f;
  return f;
}

// The milk bottle's label: a blue band with a white drop.
std::shared_ptr<engine::Texture> MilkLabel() {
  static const auto t = Share(Paint("EtiquetaLeche", 64, 32, [](int x, int y) {
    const float fx = static_cast<float>(x % 32) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    const Color blue{0.2f, 0.45f, 0.9f, 1.0f};
    const float drop = std::hypot(fx - 16.0f, fy - 13.0f) - 6.0f;
    const float tip = fy >= 13.0f && fy <= 26.0f ? std::abs(fx - 16.0f) - (26.0f - fy) / 13.0f * 6.0f : 1e3f;
    return Mix(blue, kWhite, Inside(std::min(drop, tip)));
  }));
  return t;
}

// A biscuit's top: golden with dark chocolate chips.
std::shared_ptr<engine::Texture> BiscuitTop() {
  static const auto t = Share(Paint("GalletaChips", 32, 32, [](int x, int y) {
    const Color dough = Mix({0.86f, 0.62f, 0.32f, 1.0f}, {0.78f, 0.52f, 0.25f, 1.0f}, Hash(x, y, 2) * 0.5f);
    return Hash(x / 4, y / 4, 9) > 0.8f ? Color{0.3f, 0.16f, 0.08f, 1.0f} : dough;
  }));
  return t;
}

// Sprinkles on pink icing.
std::shared_ptr<engine::Texture> Sprinkles() {
  static const auto t = Share(Paint("Virutas", 64, 32, [](int x, int y) {
    const Color icing{0.98f, 0.52f, 0.72f, 1.0f};
    const float h = Hash(x / 3, y / 3, 4);
    if (h > 0.93f) return Color{1.0f, 0.95f, 0.3f, 1.0f};
    if (h > 0.86f) return Color{0.35f, 0.8f, 0.95f, 1.0f};
    if (h > 0.8f) return kWhite;
    return icing;
  }));
  return t;
}

// A sesame bun's top: toasted with pale seeds.
std::shared_ptr<engine::Texture> SesameBun() {
  static const auto t = Share(Paint("Sesamo", 64, 32, [](int x, int y) {
    const Color bun = Mix({0.86f, 0.55f, 0.22f, 1.0f}, {0.95f, 0.68f, 0.3f, 1.0f}, static_cast<float>(y) / 32.0f);
    return Hash(x / 2, y / 2, 6) > 0.9f && y > 12 ? Color{1.0f, 0.96f, 0.85f, 1.0f} : bun;
  }));
  return t;
}

// Bread: a crumb with a darker crust round the edge of each face.
std::shared_ptr<engine::Texture> Bread() {
  static const auto t = Share(Paint("Pan", 32, 32, [](int x, int y) {
    const int edge = std::min({x, y, 31 - x, 31 - y});
    const Color crumb = Mix({0.98f, 0.92f, 0.76f, 1.0f}, {0.94f, 0.86f, 0.68f, 1.0f}, Hash(x, y, 8));
    return edge < 3 ? Color{0.8f, 0.55f, 0.28f, 1.0f} : crumb;
  }));
  return t;
}

void Leche(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  Piece(e, "Botella", o, f.cilindro, Flat("MatBotella", {0.97f, 0.97f, 0.99f, 1.0f}), {0.0f, 0.27f, 0.0f},
        {0.5f, 0.54f, 0.5f});
  Piece(e, "Etiqueta", o, f.cilindro, Flat("MatEtiquetaLeche", kWhite, MilkLabel()), {0.0f, 0.27f, 0.0f},
        {0.52f, 0.26f, 0.52f});
  Piece(e, "Hombro", o, f.esfera, Flat("MatHombro", {0.97f, 0.97f, 0.99f, 1.0f}), {0.0f, 0.54f, 0.0f},
        {0.5f, 0.3f, 0.5f});
  Piece(e, "Cuello", o, f.cilindro, Flat("MatCuello", {0.97f, 0.97f, 0.99f, 1.0f}), {0.0f, 0.7f, 0.0f},
        {0.24f, 0.16f, 0.24f});
  Piece(e, "Tapon", o, f.cilindro, Flat("MatTapon", {0.2f, 0.45f, 0.9f, 1.0f}), {0.0f, 0.8f, 0.0f},
        {0.28f, 0.08f, 0.28f});
}

void Galletas(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  const auto top = Flat("MatGalleta", kWhite, BiscuitTop());
  for (int i = 0; i < 3; ++i) {
    const float fi = static_cast<float>(i);
    Piece(e, "Galleta" + std::to_string(i + 1), o, f.cilindro, top, {0.04f * (fi - 1.0f), 0.07f + 0.15f * fi, 0.0f},
          {0.82f, 0.13f, 0.82f}, {0.0f, 40.0f * fi, 4.0f * (fi - 1.0f)});
  }
}

void Crema(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  Piece(e, "Copa", o, f.vaso, Flat("MatCopa", {0.55f, 0.78f, 0.95f, 1.0f}), {0.0f, 0.2f, 0.0f}, {0.7f, 0.4f, 0.7f});
  Piece(e, "Nata", o, f.esfera, Flat("MatNata", {1.0f, 0.98f, 0.93f, 1.0f}), {0.0f, 0.44f, 0.0f}, {0.72f, 0.42f, 0.72f});
  Piece(e, "NataPunta", o, f.esfera, Flat("MatNataPunta", {1.0f, 0.98f, 0.93f, 1.0f}), {0.0f, 0.62f, 0.0f},
        {0.36f, 0.3f, 0.36f});
  Piece(e, "Cereza", o, f.esfera, Flat("MatCereza", {0.9f, 0.1f, 0.15f, 1.0f}), {0.0f, 0.8f, 0.0f}, glm::vec3(0.17f));
}

void Donuts(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  // Stood on its edge so the hole faces the player.
  Piece(e, "Masa", o, f.rosco, Flat("MatMasa", {0.82f, 0.55f, 0.28f, 1.0f}), {0.0f, 0.45f, 0.0f}, glm::vec3(1.0f),
        {90.0f, 0.0f, 0.0f});
  Piece(e, "Glaseado", o, f.glaseado, Flat("MatGlaseado", kWhite, Sprinkles()), {0.0f, 0.45f, 0.06f},
        {1.0f, 1.0f, 1.02f}, {90.0f, 0.0f, 0.0f});
}

void Cake(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  Piece(e, "Bizcocho", o, f.cilindro, Flat("MatBizcocho", {0.98f, 0.86f, 0.55f, 1.0f}), {0.0f, 0.17f, 0.0f},
        {0.86f, 0.34f, 0.86f});
  Piece(e, "Relleno", o, f.cilindro, Flat("MatRelleno", {0.92f, 0.3f, 0.45f, 1.0f}), {0.0f, 0.19f, 0.0f},
        {0.87f, 0.05f, 0.87f});
  Piece(e, "Cobertura", o, f.cilindro, Flat("MatCobertura", {1.0f, 0.75f, 0.85f, 1.0f}), {0.0f, 0.37f, 0.0f},
        {0.9f, 0.08f, 0.9f});
  Piece(e, "Vela", o, f.cilindro, Flat("MatVela", {0.4f, 0.7f, 1.0f, 1.0f}), {0.0f, 0.53f, 0.0f}, {0.06f, 0.26f, 0.06f});
  Piece(e, "Llama", o, f.esfera, Flat("MatLlama", {1.0f, 0.78f, 0.2f, 1.0f}), {0.0f, 0.72f, 0.0f},
        {0.09f, 0.15f, 0.09f});
  for (int i = 0; i < 4; ++i) {
    const float a = 1.5708f * static_cast<float>(i) + 0.785f;
    Piece(e, "Fresa" + std::to_string(i + 1), o, f.esfera, Flat("MatFresa", {0.9f, 0.12f, 0.18f, 1.0f}),
          {0.3f * std::cos(a), 0.44f, 0.3f * std::sin(a)}, glm::vec3(0.12f));
  }
}

void Burguer(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  Piece(e, "PanAbajo", o, f.cilindro, Flat("MatPanAbajo", {0.92f, 0.62f, 0.28f, 1.0f}), {0.0f, 0.07f, 0.0f},
        {0.84f, 0.14f, 0.84f});
  Piece(e, "Carne", o, f.cilindro, Flat("MatCarne", {0.4f, 0.22f, 0.12f, 1.0f}), {0.0f, 0.2f, 0.0f},
        {0.88f, 0.13f, 0.88f});
  Piece(e, "Queso", o, f.cubo, Flat("MatQueso", {1.0f, 0.82f, 0.2f, 1.0f}), {0.0f, 0.285f, 0.0f}, {0.78f, 0.03f, 0.78f},
        {0.0f, 45.0f, 0.0f});
  Piece(e, "Lechuga", o, f.cilindro, Flat("MatLechuga", {0.35f, 0.78f, 0.25f, 1.0f}), {0.0f, 0.32f, 0.0f},
        {0.96f, 0.04f, 0.96f});
  Piece(e, "Tomate", o, f.cilindro, Flat("MatTomate", {0.92f, 0.2f, 0.15f, 1.0f}), {0.0f, 0.36f, 0.0f},
        {0.8f, 0.05f, 0.8f});
  Piece(e, "PanArriba", o, f.esfera, Flat("MatPanArriba", kWhite, SesameBun()), {0.0f, 0.4f, 0.0f},
        {0.86f, 0.5f, 0.86f});
}

void Sandwich(engine::Engine& e, engine::GameObject& o) {
  const Formas& f = F();
  const auto pan = Flat("MatPan", kWhite, Bread());
  // Cut corner to corner and stood up a little towards the player, to show its layers.
  engine::GameObject& s = e.CreateObject("Bocadillo", &o);
  s.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
  s.transform().SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
  Piece(e, "PanAbajo", s, f.caja, pan, {0.0f, -0.14f, 0.0f}, {0.8f, 0.1f, 0.7f});
  Piece(e, "Jamon", s, f.caja, Flat("MatJamon", {0.98f, 0.6f, 0.62f, 1.0f}), {0.0f, -0.07f, 0.0f}, {0.84f, 0.05f, 0.74f});
  Piece(e, "Queso", s, f.cubo, Flat("MatQueso", {1.0f, 0.85f, 0.25f, 1.0f}), {0.0f, -0.03f, 0.0f}, {0.86f, 0.03f, 0.76f});
  Piece(e, "Lechuga", s, f.caja, Flat("MatLechuga", {0.35f, 0.78f, 0.25f, 1.0f}), {0.0f, 0.0f, 0.0f},
        {0.9f, 0.04f, 0.8f});
  Piece(e, "PanArriba", s, f.caja, pan, {0.0f, 0.07f, 0.0f}, {0.8f, 0.1f, 0.7f});
}

}  // namespace

const FoodLooks* LooksOfFood(std::string_view food) {
  static constexpr FoodLooks kLooks[] = {
      {"Leche", &Leche, {0.35f, 0.55f, 0.92f, 1.0f}},    {"Galletas", &Galletas, {0.8f, 0.55f, 0.25f, 1.0f}},
      {"Crema", &Crema, {0.45f, 0.7f, 0.85f, 1.0f}},     {"Donuts", &Donuts, {0.92f, 0.45f, 0.65f, 1.0f}},
      {"Cake", &Cake, {0.85f, 0.4f, 0.5f, 1.0f}},        {"Burguer", &Burguer, {0.85f, 0.45f, 0.2f, 1.0f}},
      {"Sandwich", &Sandwich, {0.4f, 0.68f, 0.3f, 1.0f}}};
  for (const FoodLooks& looks : kLooks) {
    if (looks.food == food) return &looks;
  }
  return nullptr;
}

void BuildFoodLooks(engine::Engine& e, std::string_view food, engine::GameObject& item) {
  if (const FoodLooks* looks = LooksOfFood(food)) looks->build(e, item);
}

void BuildTrayLooks(engine::Engine& e, engine::GameObject& tray, float length) {
  static const auto board = Keep(MakeRoundedBox("Tabla", {0.5f, 0.5f, 0.5f}, 0.1f, 3));
  const auto wood = Flat("MatBandeja", {0.78f, 0.5f, 0.3f, 1.0f});
  const auto rim = Flat("MatBordeBandeja", {0.62f, 0.38f, 0.22f, 1.0f});
  Piece(e, "TablaBandeja", tray, board, wood, {0.0f, -0.06f, 0.0f}, {length, 0.12f, 1.3f});
  Piece(e, "BordeDelante", tray, board, rim, {0.0f, 0.0f, -0.62f}, {length, 0.2f, 0.08f});
  Piece(e, "BordeDetras", tray, board, rim, {0.0f, 0.0f, 0.62f}, {length, 0.2f, 0.08f});
}

std::shared_ptr<engine::Texture> KitchenWall() {
  static const auto t = Share(Paint("ParedCocina", 128, 128, [](int x, int y) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float fy = static_cast<float>(y) + 0.5f;
    // Mint tiles with white grout.
    Color c = (x % 16 == 0 || y % 16 == 0) ? Color{0.95f, 0.97f, 0.96f, 1.0f}
                                           : Mix({0.72f, 0.9f, 0.84f, 1.0f}, {0.78f, 0.94f, 0.88f, 1.0f}, Hash(x / 16, y / 16, 3));
    // A window with a sky and a sun, in a white frame, up on the left.
    const bool window = fx > 14.0f && fx < 56.0f && fy > 74.0f && fy < 116.0f;
    if (window) {
      c = Mix({0.55f, 0.8f, 0.98f, 1.0f}, {0.85f, 0.95f, 1.0f, 1.0f}, (fy - 74.0f) / 42.0f);
      c = Mix(c, {1.0f, 0.9f, 0.4f, 1.0f}, Inside(std::hypot(fx - 44.0f, fy - 104.0f) - 6.0f));
      if (std::abs(fx - 35.0f) < 1.5f || std::abs(fy - 95.0f) < 1.5f) c = kWhite;
    }
    if (!window && fx > 12.0f && fx < 58.0f && fy > 72.0f && fy < 118.0f) c = kWhite;
    // Two shelves on the right with jars.
    for (const float shelf : {82.0f, 104.0f}) {
      if (fx > 72.0f && fx < 118.0f && std::abs(fy - shelf) < 1.5f) c = {0.6f, 0.38f, 0.22f, 1.0f};
      for (int j = 0; j < 3; ++j) {
        const float jx = 80.0f + 14.0f * static_cast<float>(j);
        if (std::abs(fx - jx) < 4.0f && fy > shelf + 1.5f && fy < shelf + 12.0f) {
          const Color jars[] = {{0.95f, 0.45f, 0.35f, 1.0f}, {0.98f, 0.8f, 0.3f, 1.0f}, {0.5f, 0.7f, 0.95f, 1.0f}};
          c = fy > shelf + 9.0f ? Color{0.9f, 0.9f, 0.9f, 1.0f} : jars[j];
        }
      }
    }
    // The worktop along the bottom: a wooden top over cupboards with round knobs.
    if (fy < 40.0f) {
      c = fy > 34.0f ? Color{0.7f, 0.48f, 0.3f, 1.0f} : Color{0.98f, 0.95f, 0.88f, 1.0f};
      if (fy <= 34.0f && (x % 32 == 0 || y == 2)) c = {0.85f, 0.8f, 0.72f, 1.0f};
      if (fy <= 34.0f && Inside(std::hypot(std::fmod(fx, 32.0f) - 26.0f, fy - 24.0f) - 2.0f) > 0.5f) {
        c = {0.6f, 0.5f, 0.4f, 1.0f};
      }
    }
    return c;
  }));
  return t;
}

std::shared_ptr<engine::Texture> KitchenFloor() {
  static const auto t = Share(Paint("SueloCocina", 32, 32, [](int x, int y) {
    return ((x / 16) + (y / 16)) % 2 == 0 ? Color{0.95f, 0.93f, 0.9f, 1.0f} : Color{0.35f, 0.38f, 0.45f, 1.0f};
  }));
  return t;
}

}  // namespace content
