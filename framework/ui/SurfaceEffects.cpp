/*
 * Two of these components move something a little each frame, and the third acts once after a
 * delay. The scroller keeps its own offset and writes it to the material, by a short path while
 * its cached slot holds and by a full lookup otherwise. The shine steps its own position and jumps
 * back according to container corners taken on creation. The material swap runs through a
 * registered operation and then disables its component.
 */
#include "framework/ui/SurfaceEffects.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

// ---- UiScrollUV ----

void UiScrollUV::OnCreate() {
  if (!_Image) _Image = gameObject()->GetComponent<engine::Image>();
}

void UiScrollUV::Update() {
  const float step = (_UseUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * _Speed;
  // Worked out whole and stored once: the offset is read back as a pair at the end.
  const engine::Vector2 offset = _Direction == ScrollDirection::Vertical ? engine::Vector2{mTexOffset.x, mTexOffset.y + step}
                                                                         : engine::Vector2{mTexOffset.x + step, mTexOffset.y};
  mTexOffset = offset;
  if (mSlotTree == engine::SceneChanges::Tree() && mSlotMaterials == engine::Image::MaterialsSet() &&
      mSlotImage == _Image.Address()) {
    mSlotMaterial->SetTextureOffsetAt(mSlot, offset);
    return;
  }
  engine::Image* image = _Image.Get();
  // The offset has already advanced, so an image that turns up later starts from the scrolled
  // position.
  if (!image) return;
  if (!image->material()) image->SetMaterial(std::make_shared<engine::Material>("UiScrollUV"));
  const std::shared_ptr<engine::Material>& material = image->material();
  // A changed _PropertyName takes effect only when the material changes as well.
  if (mSlotMaterial != material) {
    mSlot = uint32_t(material->TextureOffsetSlot(_PropertyName));
    mSlotMaterial = material;
  }
  mSlotTree = engine::SceneChanges::Tree();
  // Read after the possible SetMaterial above, since that can raise the count and an earlier
  // reading would miss it.
  mSlotMaterials = engine::Image::MaterialsSet();
  mSlotImage = image;
  material->SetTextureOffsetAt(mSlot, offset);
}

// ---- UiShinyEffect ----

void UiShinyEffect::OnCreate() {
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (own) mStartPosition = own->localPosition();
  if (const engine::RectTransform* container = _Container.Get()) container->GetWorldCorners(corners);
  switch (_ScrollDirection) {
    case ScrollDirection::BottomRightToTopLeft: mDirection = {-1, 1, 0}; break;
    case ScrollDirection::TopLeftToBottomRight: mDirection = {1, -1, 0}; break;
    case ScrollDirection::LeftToRight: mDirection = {1, 0, 0}; break;
  }
}

void UiShinyEffect::OnUpdate() {
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (!own) return;
  own->SetLocalPosition(own->localPosition() + mDirection * (engine::Time::deltaTime() * _Speed));
  const engine::Vector3 at = own->localPosition();
  if (_ScrollDirection == ScrollDirection::BottomRightToTopLeft) {
    const engine::Vector3 d = corners[1] - at;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The distance shrinks on the way to the corner, so growth means the shine has passed it:
    // after 10 and 5, a distance of 8 restarts it. The first frame compares with the largest float
    // and so does not restart.
    if (distance > mLastDiff) own->SetLocalPosition(mStartPosition);
    mLastDiff = distance;
    return;
  }
  // Both remaining directions move right, so x alone decides, for the diagonal too.
  if (corners[3].x - at.x < 0) own->SetLocalPosition(mStartPosition);
}

// ---- ReplaceMaterial ----

void ReplaceMaterial::OnCreate() { RegisterOperation("ChangeMaterial", [this] { ChangeMaterial(); }); }

void ReplaceMaterial::OnStart() { Invoke("ChangeMaterial", _Delay); }

void ReplaceMaterial::ChangeMaterial() {
  if (!_Material) {
    VDebug::LogWarning("Warning! _Material is null.", Mask::UI);
    SetEnabled(false);
    return;
  }
  const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(_Material->shader ? _Material->shader->name() : "");
  std::vector<engine::MeshRenderer*> renderers = _Recursive ? gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)
                                                            : gameObject()->GetComponents<engine::MeshRenderer>();
  // The renderers share one material object, so the new shader shows wherever that object is used.
  // With no renderer found, the shader stays as it was.
  for (engine::MeshRenderer* renderer : renderers) {
    renderer->SetSharedMaterial(_Material);
    _Material->shader = shader;
  }
  VDebug::Log(fmt::format("Updated {0} MeshRenderers under : {1}", renderers.size(), gameObject()->Path()), Mask::UI,
              Priority::Low);
  SetEnabled(false);
}

}  // namespace VantrelGames
