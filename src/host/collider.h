// Shapes that physics queries find: boxes, which are also the pointer's hit areas, and flat meshes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/camera.h"
#include "host/object.h"

namespace host {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

struct OrientedBox {
  Vec3 centre;
  Vec3 half_size;
  Quat rotation = kNoRotation;
};

// Shapes that only touch count as overlapping. An object's scale does not apply.
class Collider : public Component {
 public:
  bool enabled = true;

  // A box on one of these layers that comes to overlap this collider raises OnTriggerEnter here.
  LayerMask trigger_layers = 0;

  bool IsFoundBy(LayerMask layers) const {
    return enabled && object().active() && (layers & MaskOf(object().layer)) != 0;
  }

  virtual bool Overlaps(Vec3 centre, float radius) const = 0;
  virtual bool Overlaps(const OrientedBox& box) const = 0;

  void Awake() override;
  void OnDestroy() override;
};

// Aligned with the world's axes.
class BoxCollider final : public Collider {
 public:
  BoxCollider(Vec3 centre, Vec3 half_size) : centre_(centre), half_size_(half_size) {}

  OrientedBox Bounds() const { return {object().position() + centre_, half_size_}; }

  // How far along the ray the box begins.
  std::optional<float> Entry(const Ray& ray) const;

  bool Overlaps(Vec3 centre, float radius) const override;
  bool Overlaps(const OrientedBox& box) const override;

  void Awake() override;
  void OnDestroy() override;

 private:
  Vec3 centre_;
  Vec3 half_size_;
};

// Triangles in the x-y plane of its object. Rays pass through it.
class MeshCollider final : public Collider {
 public:
  using Triangle = std::array<Vec2, 3>;

  std::vector<Triangle> triangles;

  bool Overlaps(Vec3 centre, float radius) const override;
  bool Overlaps(const OrientedBox& box) const override;
};

// Every collider of the running scene, oldest first.
struct Colliders {
  std::vector<Collider*> all;
  std::vector<BoxCollider*> boxes;
};

}  // namespace host
