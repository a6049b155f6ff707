#pragma once
// A UI graphic that draws a sprite over its rectangle, or a plain colour without one.
//   Simple   the sprite stretched over the rectangle (or fitted inside it keeping its width to
//            height ratio, with `keepRatio`);
//   Sliced   nine-sliced: the sprite's borders keep their size, the middle stretches;
//   Filled   only the `fillAmount` part, by `fillMethod` from `fillOrigin` (radial fills sweep
//            around the centre, clockwise or not).
// Its preferred layout size is the sprite's size in pixels. Each change of what is drawn counts as a
// change of look (SceneChanges::Look()). Main thread only.
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial360 Bottom 0,
  // Right 1, Top 2, Left 3.

  const std::shared_ptr<Sprite>& sprite() const { return mSprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return mType; }
  void SetType(Type type);
  FillMethod fillMethod() const { return mFillMethod; }
  void SetFillMethod(FillMethod method);
  float fillAmount() const { return mFillAmount; }
  // Kept between 0 and 1.
  void SetFillAmount(float amount);
  bool fillClockwise() const { return mFillClockwise; }
  void SetFillClockwise(bool clockwise);
  int fillOrigin() const { return mFillOrigin; }
  void SetFillOrigin(int origin);
  bool keepRatio() const { return mKeepRatio; }
  void SetKeepRatio(bool keep);

  // The material it is drawn with; none: the default, which moves nothing.
  const std::shared_ptr<Material>& material() const { return mMaterial; }
  void SetMaterial(std::shared_ptr<Material> material);
  // Counts the changes of material on any image: while it and the tree count stand, every image
  // that lives draws with the material it had, so that a component holding an image's material can
  // go on using it without reading the image.
  static uint64_t MaterialsSet() { return sMaterialsSet; }

  // Sizes the rectangle to the sprite's size in pixels.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;
  // The sprite's size, whatever the width (`keepRatio` fits the drawing, not the layout).
  bool HeightsHoldAtWidth(float) const override { return true; }

private:
  std::shared_ptr<Sprite> mSprite;
  std::shared_ptr<Material> mMaterial;
  Type mType = Type::Simple;
  FillMethod mFillMethod = FillMethod::Radial360;
  float mFillAmount = 1.0f;
  bool mFillClockwise = true;
  int mFillOrigin = 0;
  bool mKeepRatio = false;
  static inline uint64_t sMaterialsSet = 0;
};

}  // namespace engine
