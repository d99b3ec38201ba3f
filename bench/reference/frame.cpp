// The plainest program that draws the same work as a frame of the main room: SDL2 and
// OpenGL ES 2 only, no engine. It reads the frame bench_render copied from the live scene
// (--geometry=FILE) and draws, at the same size, every frame:
//   clear colour and depth;
//   the 3D pass's triangles, in the game's order, from one static buffer with one simple lit
//   shader (depth test, back faces culled; the opaque ones, then the transparent ones blended);
//   the UI quads with one textured shader in one draw, blended, their vertices sent again each
//   frame as any UI must;
//   glFinish, then the swap (timed too: the game's frame has one).
// It prints the time per frame: what the game's frame is measured against.
//
// --textured draws the triangles the game textures with a second lit shader that samples one
// 64x64 mipmapped texture the way the game samples its own (trilinear, repeating), in runs
// that keep the game's order: the same work with the same texturing, to tell the renderer's
// own cost from the cost of the room's textures.
//
//   bench_reference_frame [--geometry=]FILE [--frames=N] [--textured] [--png=PICTURE]
//   (PICTURE: the last frame, to compare with the game's)
#include <GLES2/gl2.h>
#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench/reference/FrameGeometry.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_reference::MeshVertex;

// Ambient is the floor and diffuse fills the rest: with u_ambient 0.45 and a cosine of 0.5 the
// colour is scaled by 0.45 + 0.55 * 0.5 = 0.725. A zero normal skips the division and counts as
// fully lit, so the colour passes unchanged. u_toLight is used as given and must already have
// length one.
const char* const kLitVertex = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_toLight;
uniform float u_ambient;
varying vec4 v_color;
void main() {
  float len = length(a_normal);
  float diffuse = len > 0.0 ? max(dot(a_normal / len, u_toLight), 0.0) : 1.0;
  v_color = vec4(a_color.rgb * (u_ambient + (1.0 - u_ambient) * diffuse), a_color.a);
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kLitFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; }
)";

// The lighting must stay equal to kLitVertex's, or the plain and textured runs of one frame would
// differ in shade. The coordinate goes through untouched, because the frame file already has the
// material's scale and offset worked in.
const char* const kLitTexturedVertex = R"(
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_toLight;
uniform float u_ambient;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
  float len = length(a_normal);
  float diffuse = len > 0.0 ? max(dot(a_normal / len, u_toLight), 0.0) : 1.0;
  v_color = vec4(a_color.rgb * (u_ambient + (1.0 - u_ambient) * diffuse), a_color.a);
  v_uv = a_uv;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kLitTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }
)";

// Turns pixels from the top-left into clip space, flipping y: on a 720x1280 screen the point (180,
// 320) becomes (-0.5, 0.5).
const char* const kQuadVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kQuadFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }
)";

// Attribute numbers shared by every program. Build binds them, so the mesh pointers set once in
// drawFrame stay right when runs switch between the two lit shaders.
enum Slot : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// Prints the compiler's log and ends the process on failure, so Build needs no check of its own.
GLuint Compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    std::fprintf(stderr, "shader: %s\n", text);
    std::exit(1);
  }
  return shader;
}

// Uniform locations are -1 where a program has no such uniform. GL ignores a glUniform call on -1,
// which lets drawFrame set u_texture on the plain lit program too.
struct Program {
  GLuint id = 0;
  GLint viewProjection = -1, toLight = -1, ambient = -1, texture = -1, screen = -1;
};

Program Build(const char* vertex, const char* fragment) {
  Program p;
  p.id = glCreateProgram();
  glAttachShader(p.id, Compile(GL_VERTEX_SHADER, vertex));
  glAttachShader(p.id, Compile(GL_FRAGMENT_SHADER, fragment));
  // Bindings take effect only at the next link, so they come before glLinkProgram. Binding a name
  // the shader does not declare, such as a_normal in the quad program, is harmless.
  glBindAttribLocation(p.id, kPosition, "a_position");
  glBindAttribLocation(p.id, kNormal, "a_normal");
  glBindAttribLocation(p.id, kUv, "a_uv");
  glBindAttribLocation(p.id, kColor, "a_color");
  glLinkProgram(p.id);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::fprintf(stderr, "a program does not link\n");
    std::exit(1);
  }
  p.viewProjection = glGetUniformLocation(p.id, "u_viewProjection");
  p.toLight = glGetUniformLocation(p.id, "u_toLight");
  p.ambient = glGetUniformLocation(p.id, "u_ambient");
  p.texture = glGetUniformLocation(p.id, "u_texture");
  p.screen = glGetUniformLocation(p.id, "u_screen");
  return p;
}

// The mipmapped kind also repeats, and core ES 2 allows both only for power-of-two sizes, so
// `size` must be one there. Needs a current context.
GLuint MakeTexture(int size, bool mipmapped) {
  // White with a soft checker, like the game's procedural pictures.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = &pixels[static_cast<std::size_t>(y * size + x) * 4];
      // Squares of 8 pixels: (0, 0) gives 230, (8, 0) gives 255 and (8, 8) gives 230 again.
      p[0] = p[1] = p[2] = ((x / 8 + y / 8) % 2) ? 255 : 230;
      p[3] = 255;
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  } else {
    // GL's default minifying filter reads mipmaps. With only level 0 uploaded the texture would be
    // incomplete and sample as black, so the filter has to be replaced here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

// Triangles in a row drawn alike: a draw of its own.
struct Run {
  // Both in vertices, not triangles, as glDrawArrays takes them.
  GLint first = 0;
  GLsizei count = 0;
  bool textured = false;
  bool transparent = false;
};

// Runs over the opaque then the transparent vertices (one buffer, in that order); with
// `textured` false every triangle is drawn plain and each list is one run.
std::vector<Run> Runs(const bench_reference::FrameGeometry& g, bool textured) {
  std::vector<Run> runs;
  // Counts on across both lists, so the first transparent triangle starts at opaque.size(),
  // matching the order in which main fills the mesh buffer.
  GLint at = 0;
  for (const auto* list : {&g.opaque, &g.transparent}) {
    const bool transparent = list == &g.transparent;
    for (std::size_t i = 0; i < list->size(); i += 3, at += 3) {
      // The first vertex speaks for its whole triangle.
      const bool t = textured && (*list)[i].textured > 0.5f;
      // A run ends when the texturing or the list changes. Opaque triangles textured, textured,
      // plain followed by one plain transparent triangle give runs of 6, 3 and 3 vertices starting
      // at 0, 6 and 9. Triangles are never sorted by texture, since that would break the game's
      // drawing order.
      if (runs.empty() || runs.back().textured != t || runs.back().transparent != transparent) {
        runs.push_back({at, 0, t, transparent});
      }
      runs.back().count += 3;
    }
  }
  return runs;
}

// 20 bytes a vertex: four floats, then the colour as four bytes that GL scales back to 0..1.
struct QuadVertex {
  float x = 0.0f, y = 0.0f, u = 0.0f, v = 0.0f;
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Clamps first, then adds a half to round to nearest: 0.5 gives 128, 1.0 gives 255, and 1.7 also
// gives 255 instead of overflowing.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Sorts its own copy, leaving the caller's samples in order. An even count averages the middle
// two: {1, 2, 3, 10} gives 2.5. The list must not be empty; main keeps `frames` at 1 or more.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// CPU time of every thread of the process (the software rasteriser's included).
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* At(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

// Returns 2 for a missing or unreadable frame file and 1 when video or the context fails. The file
// is read before SDL starts because the window takes its size from it.
int main(int argc, char** argv) {
  std::string path;
  std::string picture;
  int frames = 300;
  bool textured = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--frames=")) {
      // atoi gives 0 for text that is no number; the floor of 1 keeps the divisions by `frames`
      // and the medians defined.
      frames = std::max(1, std::atoi(argv[i] + std::strlen("--frames=")));
    } else if (arg.starts_with("--png=")) {
      picture = std::string(arg.substr(std::strlen("--png=")));
    } else if (arg == "--textured") {
      textured = true;
    } else if (arg.starts_with("--geometry=")) {
      path = std::string(arg.substr(std::strlen("--geometry=")));
    } else {
      path = std::string(arg);
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: bench_reference_frame [--geometry=]FILE [--frames=N] [--textured] [--png=PICTURE]\n");
    return 2;
  }
  std::string error;
  const auto geometry = bench_reference::ReadFrameGeometry(path, error);
  if (!geometry) {
    std::fprintf(stderr, "bench_reference_frame: %s\n", error.c_str());
    return 2;
  }
  const bench_reference::FrameGeometry& g = *geometry;

  // The last argument 0 keeps a value already in the environment, so another driver can still be
  // chosen from outside.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  // SDL applies these when the window and context are created, so they have to be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g.width,
                                        g.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL ES 2 context: %s\n", SDL_GetError());
    return 1;
  }
  // No waiting for the display's refresh, which would otherwise set a floor under the measured
  // frame time.
  SDL_GL_SetSwapInterval(0);

  const Program lit = Build(kLitVertex, kLitFragment);
  const Program litTextured = Build(kLitTexturedVertex, kLitTexturedFragment);
  const Program quadProgram = Build(kQuadVertex, kQuadFragment);
  const GLuint meshTexture = MakeTexture(64, true);
  const GLuint quadTexture = MakeTexture(256, false);

  // The meshes never change: one static buffer, opaque triangles first.
  std::vector<MeshVertex> meshVertices = g.opaque;
  // Transparent after opaque is the order Runs assumes when it numbers the vertices.
  meshVertices.insert(meshVertices.end(), g.transparent.begin(), g.transparent.end());
  GLuint meshBuffer = 0;
  glGenBuffers(1, &meshBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, meshBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshVertices.size() * sizeof(MeshVertex)),
               meshVertices.data(), GL_STATIC_DRAW);
  const std::vector<Run> runs = Runs(g, textured);

  std::vector<std::uint16_t> quadIndices;
  for (std::size_t q = 0; q < g.quads.size(); ++q) {
    const auto base = static_cast<std::uint16_t>(q * 4);
    // Corners are 0 top-left, 1 top-right, 2 bottom-left and 3 bottom-right, the order in which
    // drawFrame pushes them. Quad 1 gets 4, 6, 5, 5, 6, 7. The number and order of quads never
    // change, so the indices are uploaded once.
    for (int k : {0, 2, 1, 1, 2, 3}) quadIndices.push_back(static_cast<std::uint16_t>(base + k));
  }
  GLuint indexBuffer = 0;
  GLuint quadBuffer = 0;
  glGenBuffers(1, &indexBuffer);
  glGenBuffers(1, &quadBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(std::uint16_t)),
               quadIndices.data(), GL_STATIC_DRAW);
  std::vector<QuadVertex> quadVertices;

  // Written by drawFrame just before glFinish and read by the timing loop, to split the cost of
  // issuing the calls from the wait for the picture.
  Clock::time_point submitted{};
  // Sets all the state it relies on each time, because the previous frame may have left blending
  // on and depth writes, depth test and culling off.
  const auto drawFrame = [&] {
    glViewport(0, 0, g.width, g.height);
    // glClear obeys the depth mask. The passes below can leave it off, and without this line the
    // old depths would survive and hide the new frame.
    glDepthMask(GL_TRUE);
    glClearColor(g.clear[0], g.clear[1], g.clear[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Uniforms belong to a program, so both lit programs need their own copy before the runs
    // switch between them.
    for (const Program* p : {&litTextured, &lit}) {
      glUseProgram(p->id);
      glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, g.viewProjection.data());
      glUniform3f(p->toLight, g.toLight[0], g.toLight[1], g.toLight[2]);
      glUniform1f(p->ambient, g.ambient);
      glUniform1i(p->texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, meshTexture);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The frame's triangles are wound clockwise while GL's default front is counter-clockwise;
    // without this the faces towards the camera would be the ones culled.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer);
    constexpr auto meshStride = static_cast<GLsizei>(sizeof(MeshVertex));
    // Turns the normal slot back on after the last frame's UI pass switched it off.
    for (GLuint slot : {kPosition, kNormal, kUv, kColor}) glEnableVertexAttribArray(slot);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, meshStride, At(offsetof(MeshVertex, x)));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, meshStride, At(offsetof(MeshVertex, nx)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, meshStride, At(offsetof(MeshVertex, u)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, meshStride, At(offsetof(MeshVertex, r)));
    bool blending = false;
    for (const Run& run : runs) {
      // Runs lists every opaque run before the transparent ones, so this happens at most once a
      // frame and never has to be undone inside the loop.
      if (run.transparent && !blending) {
        glEnable(GL_BLEND);
        // Alpha has its own source factor of one, so it builds up as coverage: alpha 0.5 over an
        // opaque pixel leaves 0.5 + 1 * 0.5 = 1, where a plain SRC_ALPHA factor would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent triangles are still tested against the opaque depths but write none, so they
        // cannot hide one another.
        glDepthMask(GL_FALSE);
        blending = true;
      }
      glUseProgram(run.textured ? litTextured.id : lit.id);
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }

    if (!g.quads.empty()) {
      // Keeps the vector's capacity, so later frames fill it without allocating.
      quadVertices.clear();
      for (const bench_reference::Quad& q : g.quads) {
        const std::uint8_t r = Byte(q.r), gg = Byte(q.g), b = Byte(q.b), a = Byte(q.a);
        quadVertices.push_back({q.x0, q.y0, q.u0, q.v0, r, gg, b, a});
        quadVertices.push_back({q.x1, q.y0, q.u1, q.v0, r, gg, b, a});
        quadVertices.push_back({q.x0, q.y1, q.u0, q.v1, r, gg, b, a});
        quadVertices.push_back({q.x1, q.y1, q.u1, q.v1, r, gg, b, a});
      }
      glDisable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
      // After the flip in kQuadVertex an upright quad's triangles run counter-clockwise on screen,
      // which the 3D pass treats as back faces, so culling must be off or the UI would vanish.
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glUseProgram(quadProgram.id);
      glUniform2f(quadProgram.screen, static_cast<float>(g.width), static_cast<float>(g.height));
      glUniform1i(quadProgram.texture, 0);
      glBindTexture(GL_TEXTURE_2D, quadTexture);
      glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVertices.size() * sizeof(QuadVertex)),
                   quadVertices.data(), GL_STREAM_DRAW);
      constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
      // The quad shader reads no normal, and this slot still points into the mesh buffer.
      glDisableVertexAttribArray(kNormal);
      glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(QuadVertex, x)));
      glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(QuadVertex, u)));
      // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
      glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, At(offsetof(QuadVertex, r)));
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    }
    submitted = Clock::now();
    // Blocks until the drawing is complete, so the time taken after it covers the rendering and
    // not just the queuing of calls.
    glFinish();
  };

  // Thirty unmeasured frames keep first-use costs, in the driver and in quadVertices' growth, out
  // of the figures.
  for (int i = 0; i < 30; ++i) {
    drawFrame();
    SDL_GL_SwapWindow(window);
  }
  std::vector<double> ms;
  std::vector<double> submitMs;
  ms.reserve(static_cast<std::size_t>(frames));
  const double cpuStart = ProcessCpuMs();
  for (int i = 0; i < frames; ++i) {
    const Clock::time_point start = Clock::now();
    drawFrame();
    submitMs.push_back(std::chrono::duration<double, std::milli>(submitted - start).count());
    SDL_GL_SwapWindow(window);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / frames;
  // A swap leaves the back buffer's contents undefined, so the frame is drawn again and read
  // before any other swap. The timings are already taken by now.
  if (!picture.empty()) {
    drawFrame();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 4);
    glReadPixels(0, 0, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // glReadPixels returns the bottom row first and PNG stores the top row first.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(picture.c_str(), g.width, g.height, 4, rgba.data(), g.width * 4)) {
      std::fprintf(stderr, "cannot write %s\n", picture.c_str());
    }
  }
  double sum = 0.0;
  for (double v : ms) sum += v;
  const double median = Median(ms);
  // The "+ 1" is the single UI draw, and fps comes from the median: 2 ms gives 500 fps.
  std::printf("reference frame%s: %zu triangles (%zu textured), %zu UI quads at %dx%d in %zu + 1 draws; %d frames, "
              "median %.3f ms (GL calls %.3f), mean %.3f ms, %.1f fps; CPU of all threads %.3f ms a frame\n",
              textured ? " (textured)" : "", g.Triangles(), textured ? g.TexturedTriangles() : 0, g.quads.size(),
              g.width, g.height, runs.size(), frames, median, Median(submitMs), sum / frames, 1000.0 / median, cpuPerFrame);
  // The same figures as key=value pairs, with the prefix telling a textured run from a plain one.
  std::printf("result: %s_ms=%.3f %s_cpu_ms=%.3f\n", textured ? "textured_reference" : "reference", median,
              textured ? "textured_reference" : "reference", cpuPerFrame);

  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
