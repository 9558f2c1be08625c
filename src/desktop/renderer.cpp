#include "desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "desktop/text_layout.h"

namespace desktop {
namespace {

using host::Affine;
using host::Box;
using host::Vec2;

constexpr SDL_Color kInk{0x2b, 0x1d, 0x16, 0xff};

// How many batches back a triangle may look for one that it can join.
constexpr std::size_t kBatchesLookedBack = 16;

// Fewer opaque triangles than this at the end of a mesh cost less to draw than a texture to keep.
constexpr std::size_t kFewestKeptVertices = 3 * 64;

bool IsOpaque(std::span<const SDL_Vertex> triangle) {
  return std::ranges::all_of(triangle,
                             [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
}

bool SameVertices(std::span<const host::MeshDraw::Vertex> a,
                  std::span<const host::MeshDraw::Vertex> b) {
  static_assert(sizeof(host::MeshDraw::Vertex) == sizeof(Vec2) + sizeof(host::Color), "no padding");
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

SDL_Color ToBytes(const host::Color& color) {
  // Rounds half up, as std::lround would for these, without a call for each channel of each
  // vertex. The difference of a float from its whole part is exact.
  const auto byte = [](float share) {
    const float scaled = std::clamp(share, 0.f, 1.f) * 255;
    const auto whole = static_cast<int>(scaled);
    return static_cast<Uint8>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The transform that takes the unit square to `box`.
Affine Onto(const Box& box) { return {{box.width, 0}, {0, box.height}, {box.x, box.y}}; }

// `part` measured in shares of `whole`.
Box Within(const Box& whole, const Box& part) {
  return {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height,
          part.width / whole.width, part.height / whole.height};
}

// The reverse: the given shares of `whole`.
Box PartOf(const Box& whole, const Box& shares) {
  return {whole.x + shares.x * whole.width, whole.y + shares.y * whole.height,
          shares.width * whole.width, shares.height * whole.height};
}

SDL_Rect InPixels(const Box& box, const Viewport& viewport) {
  const Vec2 corner(box.x, box.y);
  const glm::ivec2 from = glm::round(viewport.ToWindow(corner));
  const glm::ivec2 to = glm::round(viewport.ToWindow(corner + box.size()));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

Renderer::Renderer(Window& window, Pictures& pictures)
    : window_(window),
      size_(window.SizeInPixels()),
      viewport_(size_),
      sprites_(window.renderer(), pictures),
      font_(window.renderer(), pictures.asset_dir()) {}

void Renderer::Draw(const host::DrawList& list) {
  size_ = window_.SizeInPixels();
  viewport_ = Viewport(size_);
  font_.ForgetIfCrowded();

  batches_.clear();
  meshes_drawn_ = 0;
  for (const host::DrawItem& item : list) {
    if (item.clip.width <= 0 || item.clip.height <= 0) continue;
    clip_ = item.clip;
    std::visit([this](const auto& shape) { Add(shape); }, item.shape);
  }
  // Only now: a new picture that joins a texture would have to wait for all that is drawn from it.
  Submit();
}

void Renderer::Add(const host::SpriteDraw& sprite) {
  const Affine place{sprite.transform[0] * viewport_.scale, sprite.transform[1] * viewport_.scale,
                     viewport_.ToWindow(sprite.transform[2])};
  const Vec2 shown = Vec2(glm::length(place[0]), glm::length(place[1])) / sprite.source.size();
  const Patch& patch =
      sprite.sprite.empty() ? sprites_.white() : sprites_.Find(sprite.sprite, shown);
  if (!patch.texture) return;

  const Box wanted = PartOf({0, 0, patch.canvas.x, patch.canvas.y}, sprite.source);
  const Box drawn = wanted.Intersection(patch.on_canvas);
  if (drawn.width <= 0 || drawn.height <= 0) return;

  const bool covers = patch.opaque && sprite.color.a >= 1;
  Use(patch.texture, sprite.additive ? SDL_BLENDMODE_ADD
                     : covers        ? SDL_BLENDMODE_NONE
                                     : SDL_BLENDMODE_BLEND);
  AddQuad(host::Compose(place, Onto(Within(wanted, drawn))),
          PartOf(patch.on_texture, Within(patch.on_canvas, drawn)), sprite.color);
}

void Renderer::Add(const host::TextDraw& text) {
  const host::TextStyle& style = text.style;
  if (style.size <= 0 || style.color.a <= 0) return;

  const auto em = static_cast<int>(std::lround(style.size * viewport_.scale));
  const std::vector<PlacedLetter> letters =
      LayOut(text, [this](char32_t letter) { return font_.WidthOf(letter); });
  const auto add_letters = [&](bool outline, const host::Color& color) {
    for (const auto& [letter, pen] : letters) {
      // The hidden rows of a long list cost no glyphs.
      if (pen.y + style.size < clip_.y || pen.y - style.size > clip_.y + clip_.height) continue;
      const Patch& patch = font_.Find({letter, em, style.bold, outline});
      if (!patch.texture) continue;

      Affine place = Onto(patch.on_canvas);
      place[2] += glm::round(viewport_.ToWindow(pen));
      Use(patch.texture, SDL_BLENDMODE_BLEND);
      AddQuad(place, patch.on_texture, color);
    }
  };
  if (style.outline.a > 0) add_letters(true, style.outline);
  add_letters(false, style.color);
}

void Renderer::Add(const host::MeshDraw& mesh) {
  if (meshes_drawn_ == kept_meshes_.size()) kept_meshes_.emplace_back();
  KeptMesh& kept = kept_meshes_[meshes_drawn_++];
  // The viewport follows from the size.
  if (kept.size != size_ || !SameVertices(kept.source, mesh.triangles)) Keep(kept, mesh);

  Use(sprites_.white().texture, SDL_BLENDMODE_BLEND);
  for (std::size_t i = 0; i + 3 <= kept.drawn_anew.size(); i += 3) {
    Append(std::span(kept.drawn_anew).subspan(i, 3));
  }
  if (!kept.shows_opaque) return;
  Use(kept.texture.get(), SDL_BLENDMODE_BLEND);
  AddQuad(Onto({0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)}), {0, 0, 1, 1},
          host::Color());
}

void Renderer::Keep(KeptMesh& kept, const host::MeshDraw& mesh) {
  const Vec2 white = sprites_.white().on_texture.centre();
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.triangles.size());
  for (const auto& [position, color] : mesh.triangles) {
    const Vec2 pixel = viewport_.ToWindow(position);
    vertices.push_back({{pixel.x, pixel.y}, ToBytes(color), {white.x, white.y}});
  }
  std::size_t opaque = vertices.size() - vertices.size() % 3;
  while (opaque >= 3 && IsOpaque(std::span(vertices).subspan(opaque - 3, 3))) opaque -= 3;

  SDL_Renderer* renderer = window_.renderer();
  if (kept.size != size_) {
    kept.size = size_;
    kept.texture.reset();
  }
  // A texture of the window's size is made only for a mesh that is worth it.
  const bool worth_keeping = vertices.size() - opaque >= kFewestKeptVertices;
  if (worth_keeping && !kept.texture) {
    kept.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                         size_.x, size_.y));
    // Read texel for pixel, where a filter might blend a hair of the next.
    SDL_SetTextureScaleMode(kept.texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_BLEND);
  }
  kept.source = mesh.triangles;
  // Nothing of this frame is queued yet, so the texture is drawn before any of it.
  kept.shows_opaque =
      worth_keeping && kept.texture && SDL_SetRenderTarget(renderer, kept.texture.get()) == 0;
  if (kept.shows_opaque) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_Texture* const white_texture = sprites_.white().texture;
    SDL_SetTextureBlendMode(white_texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, white_texture, vertices.data() + opaque,
                       static_cast<int>(vertices.size() - opaque), nullptr, 0);
    SDL_SetRenderTarget(renderer, nullptr);
    vertices.resize(opaque);
  }
  kept.drawn_anew = std::move(vertices);
}

void Renderer::AddQuad(const Affine& place, const Box& on_texture, const host::Color& color) {
  const SDL_Color bytes = ToBytes(color);
  const auto corner = [&](float x, float y) {
    const Vec2 pixel = host::Apply(place, {x, y});
    // SDL refuses the whole batch over one texture coordinate that rounding has pushed outside.
    const Vec2 texel = glm::clamp(host::Apply(Onto(on_texture), {x, y}), 0.f, 1.f);
    return SDL_Vertex{{pixel.x, pixel.y}, bytes, {texel.x, texel.y}};
  };
  const SDL_Vertex first = corner(0, 0);
  const SDL_Vertex opposite = corner(1, 1);
  const SDL_Vertex quad[] = {first, corner(1, 0), opposite, first, opposite, corner(0, 1)};
  Append(quad);
}

void Renderer::Use(SDL_Texture* texture, SDL_BlendMode blend) { state_ = {texture, blend, clip_}; }

void Renderer::Append(std::span<const SDL_Vertex> vertices) {
  // What the triangles may touch: every pixel whose middle lies within their bounds, and a pixel
  // more for rounding.
  glm::vec2 low(std::numeric_limits<float>::infinity());
  glm::vec2 high(-std::numeric_limits<float>::infinity());
  for (const SDL_Vertex& vertex : vertices) {
    low = glm::min(low, glm::vec2(vertex.position.x, vertex.position.y));
    high = glm::max(high, glm::vec2(vertex.position.x, vertex.position.y));
  }
  const Box reach{low.x - 1, low.y - 1, high.x - low.x + 2, high.y - low.y + 2};

  // They may join an earlier batch of theirs, so long as nothing drawn since lies where they do:
  // pixels apart are the same in whichever order they are drawn.
  Batch* joined = nullptr;
  for (std::size_t back = 0; back < std::min(batches_.size(), kBatchesLookedBack); ++back) {
    Batch& batch = batches_[batches_.size() - 1 - back];
    if (batch.state == state_) {
      joined = &batch;
      break;
    }
    if (batch.reach.Overlaps(reach)) break;
  }
  if (!joined) joined = &batches_.emplace_back(Batch{.state = state_, .reach = reach});
  joined->vertices.insert(joined->vertices.end(), vertices.begin(), vertices.end());
  joined->reach = joined->reach.Union(reach);
}

void Renderer::Submit() const {
  SDL_Renderer* renderer = window_.renderer();
  SDL_SetRenderDrawColor(renderer, kInk.r, kInk.g, kInk.b, kInk.a);
  SDL_RenderClear(renderer);
  for (const auto& [state, vertices, reach] : batches_) {
    const SDL_Rect clip = InPixels(state.clip, viewport_);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(state.texture, state.blend);
    SDL_RenderGeometry(renderer, state.texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
  }
}

}  // namespace desktop
