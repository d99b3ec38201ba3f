#include "platform/gles/GlResourceCache.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace platform {

namespace {

// Same owner: the weak_ptr still tracks this very object (a dead one's control block
// lives on in the weak_ptr, so a new object can never share it).
template <class T>
bool SameOwner(const std::weak_ptr<T>& known, const std::shared_ptr<T>& current) {
  return !known.owner_before(current) && !current.owner_before(known);
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Vertices one 16-bit index range can reach.
constexpr std::size_t kMaxPieceVertices = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

// Uploads levels 1.. of the bound texture's mipmap chain, each texel the mean of the 2x2 it
// covers in the level above (1xN and Nx1 levels average pairs).
void UploadSmallerLevels(const engine::Texture& texture) {
  std::vector<std::uint8_t> above = texture.pixels;
  int w = texture.width;
  int h = texture.height;
  std::vector<std::uint8_t> level;
  for (GLint n = 1; w > 1 || h > 1; ++n) {
    const int nw = std::max(w / 2, 1);
    const int nh = std::max(h / 2, 1);
    level.assign(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * 4, 0);
    for (int y = 0; y < nh; ++y) {
      for (int x = 0; x < nw; ++x) {
        const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int c = 0; c < 4; ++c) {
          const auto at = [&](int px, int py) {
            return static_cast<unsigned>(above[(static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
                                                static_cast<std::size_t>(px)) * 4 + static_cast<std::size_t>(c)]);
          };
          const unsigned sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
          level[(static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) + static_cast<std::size_t>(x)) * 4 +
                static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
      }
    }
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    above.swap(level);
    w = nw;
    h = nh;
  }
}

}  // namespace

GlResourceCache::GlResourceCache(engine::Log& log) : log_(&log) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  // Untextured meshes sample a white texture set up like the painted ones (power of two,
  // mipmapped, repeating): a software GL builds a shader variant for each way a texture is
  // sampled, and the first frame then builds one fewer.
  std::uint8_t white[2 * 2 * 4];
  std::fill(std::begin(white), std::end(white), std::uint8_t{255});
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GlResourceCache::~GlResourceCache() {
  for (auto& [key, entry] : textures_) {
    if (entry.id) glDeleteTextures(1, &entry.id);
  }
  for (auto& [key, entry] : meshes_) Release(entry.gpu);
  glDeleteTextures(1, &white_);
}

GLuint GlResourceCache::Texture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return white_;
  auto [it, fresh] = textures_.try_emplace(texture.get());
  TextureEntry& entry = it->second;
  // A different object at a recycled address is a new texture, as is a changed one.
  const bool stale = fresh || !SameOwner(entry.source, texture) || entry.revision != texture->revision;
  if (stale) {
    entry.source = texture;
    entry.revision = texture->revision;
    entry.id = Upload(*texture, entry.id);
  }
  return entry.id ? entry.id : white_;
}

bool GlResourceCache::CopyFromFrame(engine::Texture& texture, int x, int y, int width, int height) {
  const auto it = textures_.find(&texture);
  if (it == textures_.end() || !it->second.id || it->second.revision != texture.revision) return false;
  if (it->second.source.expired() || (PowerOfTwo(texture.width) && PowerOfTwo(texture.height))) return false;
  glBindTexture(GL_TEXTURE_2D, it->second.id);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
  it->second.revision = ++texture.revision;
  return true;
}

GLuint GlResourceCache::Upload(const engine::Texture& texture, GLuint reuse) {
  texture.Pixels();  // one left to be painted when first drawn is painted now
  const std::size_t expected =
      texture.width > 0 && texture.height > 0
          ? static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4
          : 0;
  if (expected == 0 || texture.pixels.size() != expected || texture.width > maxTextureSize_ ||
      texture.height > maxTextureSize_) {
    log_->Error("renderer: texture \"" + texture.name + "\" (" + std::to_string(texture.width) + "x" +
                std::to_string(texture.height) + ", " + std::to_string(texture.pixels.size()) +
                " bytes) cannot be uploaded; it is drawn white");
    if (reuse) glDeleteTextures(1, &reuse);
    return 0;
  }
  GLuint id = reuse;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  // GLES 2 and WebGL 1 only repeat and mipmap power-of-two textures.
  if (PowerOfTwo(texture.width) && PowerOfTwo(texture.height)) {
    // Made here, not with glGenerateMipmap: Mesa's software GL draws those levels into the
    // texture, and from then on every frame that samples it stalled mid-frame until the
    // rasteriser caught up (the main room: 4.6 ms a frame, 3.6 without).
    UploadSmallerLevels(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A painted texture lives on in GL alone: its pixels are painted again if asked for.
  if (texture.paint) std::vector<std::uint8_t>().swap(texture.pixels);
  ++uploads_;
  return id;
}

const GpuMesh* GlResourceCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh) return nullptr;
  auto [it, fresh] = meshes_.try_emplace(mesh.get());
  MeshEntry& entry = it->second;
  const bool stale = fresh || !SameOwner(entry.source, mesh) || entry.revision != mesh->revision;
  if (stale) {
    entry.source = mesh;
    entry.revision = mesh->revision;
    Release(entry.gpu);
    Upload(*mesh, entry.gpu);
  }
  return entry.gpu.pieces.empty() ? nullptr : &entry.gpu;
}

void GlResourceCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  const std::size_t vertexCount = mesh.positions.size();
  if (vertexCount == 0) return;
  const bool hasNormals = mesh.normals.size() == vertexCount;
  const bool hasUvs = mesh.uvs.size() == vertexCount;
  if ((!mesh.normals.empty() && !hasNormals) || (!mesh.uvs.empty() && !hasUvs)) {
    log_->Error("renderer: mesh \"" + mesh.name + "\" has " + std::to_string(vertexCount) + " positions, " +
                std::to_string(mesh.normals.size()) + " normals and " + std::to_string(mesh.uvs.size()) +
                " uvs; the odd ones are left out");
  }

  // Without indices the positions are a plain triangle list.
  std::vector<std::uint32_t> sequential;
  const std::vector<std::uint32_t>* indices = &mesh.indices;
  if (mesh.indices.empty()) {
    sequential.resize(vertexCount - vertexCount % 3);
    for (std::size_t i = 0; i < sequential.size(); ++i) sequential[i] = static_cast<std::uint32_t>(i);
    indices = &sequential;
  }
  const std::size_t triangleCount = indices->size() / 3;
  std::size_t badTriangles = 0;

  glm::vec3 lo = mesh.positions.front();
  glm::vec3 hi = lo;
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  gpu.boundsMin = lo;
  gpu.boundsMax = hi;
  gpu.boundsCenter = (lo + hi) * 0.5f;
  gpu.boundsRadius = 0.0f;
  for (const glm::vec3& p : mesh.positions) gpu.boundsRadius = std::max(gpu.boundsRadius, glm::length(p - gpu.boundsCenter));

  // Pieces of at most 65536 vertices: each triangle's vertices are renumbered within its piece.
  std::vector<std::int32_t> remap(vertexCount, -1);
  std::vector<std::size_t> used;
  std::vector<float> vertices;
  std::vector<std::uint16_t> pieceIndices;
  const auto flush = [&] {
    if (pieceIndices.empty()) return;
    GpuMesh::Piece piece;
    glGenBuffers(1, &piece.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, piece.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &piece.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, piece.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pieceIndices.size() * sizeof(std::uint16_t)),
                 pieceIndices.data(), GL_STATIC_DRAW);
    piece.indexCount = static_cast<GLsizei>(pieceIndices.size());
    gpu.pieces.push_back(piece);
    for (std::size_t v : used) remap[v] = -1;
    used.clear();
    vertices.clear();
    pieceIndices.clear();
  };
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const std::uint32_t* tri = indices->data() + t * 3;
    if (tri[0] >= vertexCount || tri[1] >= vertexCount || tri[2] >= vertexCount) {
      ++badTriangles;
      continue;
    }
    std::size_t missing = 0;
    for (int k = 0; k < 3; ++k) missing += remap[tri[k]] < 0 ? 1 : 0;
    if (used.size() + missing > kMaxPieceVertices) flush();
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t v = tri[k];
      if (remap[v] < 0) {
        remap[v] = static_cast<std::int32_t>(used.size());
        used.push_back(v);
        const glm::vec3 p = mesh.positions[v];
        const glm::vec3 n = hasNormals ? mesh.normals[v] : glm::vec3(0.0f);
        const glm::vec2 uv = hasUvs ? mesh.uvs[v] : glm::vec2(0.0f);
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
      }
      pieceIndices.push_back(static_cast<std::uint16_t>(remap[v]));
    }
  }
  flush();
  if (badTriangles > 0 || indices->size() % 3 != 0) {
    log_->Error("renderer: mesh \"" + mesh.name + "\" has " + std::to_string(badTriangles) +
                " triangles with indices past its " + std::to_string(vertexCount) + " vertices and " +
                std::to_string(indices->size() % 3) + " loose indices; they are not drawn");
  }
  ++uploads_;
}

void GlResourceCache::Release(GpuMesh& gpu) {
  for (GpuMesh::Piece& piece : gpu.pieces) {
    glDeleteBuffers(1, &piece.vertices);
    glDeleteBuffers(1, &piece.indices);
  }
  gpu.pieces.clear();
}

void GlResourceCache::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    it = textures_.erase(it);
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Release(it->second.gpu);
    it = meshes_.erase(it);
  }
}

}  // namespace platform
