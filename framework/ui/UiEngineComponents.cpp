/*
 * Tells the engine's component registry how to load and copy the UI components: each type is
 * registered under a text name with a list of named fields. The templates at the top build those
 * fields by wrapping a getter and a setter in two type-erased functions, load (from JSON) and copy
 * (from one component to another). Plain values, enumerations, vectors and colours all end in
 * Property, while references have their own builders because a copy may have to point into the
 * copied tree. RegisterEngineUiComponents is the entry point and finishes by calling
 * RegisterChoiceControls.
 */
#include "framework/ui/UiEngineComponents.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VantrelGames {
namespace {

using engine::Component;
using engine::FieldInfo;
using engine::FieldKind;
using Fields = std::vector<FieldInfo>;

// One field read and written through the component's getter and setter.
template <class C, class V, class Get, class Set>
FieldInfo Property(std::string name, Get get, Set set) {
  // V settles both the field kind and the JSON type that load accepts. The lambdas hold their own
  // copies of get and set, because they run long after this function has returned.
  FieldInfo info;
  info.name = std::move(name);
  if constexpr (std::is_same_v<V, bool>) {
    info.kind = FieldKind::Bool;
  } else if constexpr (std::is_same_v<V, int32_t>) {
    info.kind = FieldKind::Int;
  } else if constexpr (std::is_same_v<V, float>) {
    info.kind = FieldKind::Float;
  } else {
    // Another value type stops compilation here; supporting one takes a new branch in this chain
    // and a matching type check in load.
    static_assert(std::is_same_v<V, std::string>);
    info.kind = FieldKind::Text;
  }
  // The void pointer has to hold the address of the Component base, since it is cast to Component
  // first and only then down to C. A false result means that the JSON type did not fit; the setter
  // has not run and the component keeps its old value.
  info.load = [set](void* c, const nlohmann::json& v, const engine::RefTarget&) {
    if constexpr (std::is_same_v<V, bool>) {
      if (!v.is_boolean()) return false;
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!v.is_string()) return false;
    } else if constexpr (std::is_same_v<V, int32_t>) {
      // Only whole numbers pass: 3 is accepted, while 3.5 is refused and not rounded.
      if (!v.is_number_integer()) return false;
    } else {
      // A float field also takes a JSON integer, so 1 loads as 1.0.
      if (!v.is_number()) return false;
    }
    set(static_cast<C&>(*static_cast<Component*>(c)), v.get<V>());
    return true;
  };
  // A copy goes straight from getter to setter without JSON. The target is ignored, as a plain
  // value has nothing to redirect into the copied tree.
  info.copy = [get, set](const void* from, void* to, const engine::RefTarget&) {
    set(static_cast<C&>(*static_cast<Component*>(to)), get(static_cast<const C&>(*static_cast<const Component*>(from))));
  };
  return info;
}

// An enumeration property, by its number.
template <class C, class E>
FieldInfo EnumProperty(std::string name, E (C::*get)() const, void (C::*set)(E)) {
  // The JSON holds the enumerator's number and not its name, so renumbering an enumeration changes
  // what existing data means. E is deduced from the member pointers, so C must be the class that
  // declares the accessors, not one derived from it.
  return Property<C, int32_t>(
      std::move(name), [get](const C& c) { return int32_t((c.*get)()); }, [set](C& c, int32_t v) { (c.*set)(E(v)); });
}

// A reference to a rectangle, read and written through the component's getter and setter; a copy's
// reference points into the copy when the rectangle lies inside the copied tree.
template <class C>
FieldInfo RectReference(std::string name, engine::RectTransform* (C::*get)() const, void (C::*set)(engine::RectTransform*)) {
  using engine::RectTransform;
  FieldInfo info;
  info.name = std::move(name);
  info.kind = FieldKind::ComponentRef;
  info.load = [set](void* c, const nlohmann::json& v, const engine::RefTarget& target) {
    // A reference that resolves to no object sets the rectangle to null and still counts as
    // loaded; unlike Property, this load does not report failure.
    engine::GameObject* object = engine::detail::ResolveRef(v, target);
    (static_cast<C&>(*static_cast<Component*>(c)).*set)(object ? object->GetComponent<RectTransform>() : nullptr);
    return true;
  };
  info.copy = [get, set](const void* from, void* to, const engine::RefTarget& target) {
    RectTransform* source = (static_cast<const C&>(*static_cast<const Component*>(from)).*get)();
    // Map gives the counterpart of the source's object. Only a different object shows that the
    // rectangle was copied along; with null or the same object the copy goes on pointing at the
    // original rectangle.
    engine::GameObject* mapped = source ? target.Map(source->gameObject()) : nullptr;
    // With a null source, mapped is null too, so the comparison that reads source is not reached
    // and null is what gets copied.
    RectTransform* copied = (mapped && mapped != source->gameObject()) ? mapped->GetComponent<RectTransform>() : source;
    (static_cast<C&>(*static_cast<Component*>(to)).*set)(copied);
  };
  return info;
}

// A reference to a component of type T, read and written through the owner's getter and setter; a
// copy's reference points into the copy when the component lies inside the copied tree.
template <class C, class T, class Get, class Set>
FieldInfo ComponentReference(std::string name, Get get, Set set) {
  // Does for any component type what RectReference does for rectangles, but takes callables in
  // place of member pointers. T cannot be deduced from them, so the caller names it, and it
  // decides which component type is looked up.
  FieldInfo info;
  info.name = std::move(name);
  info.kind = FieldKind::ComponentRef;
  info.load = [set](void* c, const nlohmann::json& v, const engine::RefTarget& target) {
    set(static_cast<C&>(*static_cast<Component*>(c)), engine::detail::LoadReference<T>(v, target));
    return true;
  };
  info.copy = [get, set](const void* from, void* to, const engine::RefTarget& target) {
    // The source may be null here; it is handed to MapReference together with the target, which
    // knows the copied tree.
    T* source = get(static_cast<const C&>(*static_cast<const Component*>(from)));
    set(static_cast<C&>(*static_cast<Component*>(to)), engine::detail::MapReference<T>(source, target));
  };
  return info;
}

// "<name>.x" and "<name>.y" of a vector property.
template <class C>
void AddVector(Fields& out, const std::string& name, engine::Vector2 (C::*get)() const, void (C::*set)(engine::Vector2)) {
  // The vector is stored as two separate floats, so each setter reads the other axis back from the
  // component first. Loading x = 60 into a vector of (100, 40) gives (60, 40), and a later y = 25
  // gives (60, 25). Data that names just one axis therefore leaves the other as it was.
  out.push_back(Property<C, float>(
      name + ".x", [get](const C& c) { return (c.*get)().x; },
      [get, set](C& c, float x) { (c.*set)({x, (c.*get)().y}); }));
  out.push_back(Property<C, float>(
      name + ".y", [get](const C& c) { return (c.*get)().y; },
      [get, set](C& c, float y) { (c.*set)({(c.*get)().x, y}); }));
}

// "color.r" ... "color.a" of a graphic.
template <class C>
void AddColor(Fields& out) {
  // Captures out by reference, which is fine because part is used only inside this function. The
  // lambdas it stores outlive the call, so they capture the member pointer by value.
  const auto part = [&out](const char* name, float engine::Color::*member) {
    out.push_back(Property<C, float>(
        std::string("color.") + name, [member](const C& c) { return c.color().*member; },
        [member](C& c, float value) {
          // Changes one channel and writes the whole colour back, keeping the other three: with
          // (1, 1, 1, 1), loading color.a as 0.5 gives (1, 1, 1, 0.5).
          engine::Color color = c.color();
          color.*member = value;
          c.SetColor(color);
        }));
  };
  part("r", &engine::Color::r);
  part("g", &engine::Color::g);
  part("b", &engine::Color::b);
  part("a", &engine::Color::a);
}

// The fields shared by the vertical and the horizontal group; C is the concrete group that the
// accessors are called on.
template <class C>
Fields LayoutFields() {
  // The alignment at the end of the list is bound to LayoutGroup and not to C, because
  // EnumProperty needs the class its member pointers belong to. The cast inside the field still
  // works, as C derives from LayoutGroup.
  return {Property<C, float>("spacing", [](const C& c) { return c.spacing(); }, [](C& c, float v) { c.SetSpacing(v); }),
          Property<C, bool>("childControlWidth", [](const C& c) { return c.childControlWidth(); },
                            [](C& c, bool v) { c.SetChildControlWidth(v); }),
          Property<C, bool>("childControlHeight", [](const C& c) { return c.childControlHeight(); },
                            [](C& c, bool v) { c.SetChildControlHeight(v); }),
          Property<C, bool>("childForceExpandWidth", [](const C& c) { return c.childForceExpandWidth(); },
                            [](C& c, bool v) { c.SetChildForceExpandWidth(v); }),
          Property<C, bool>("childForceExpandHeight", [](const C& c) { return c.childForceExpandHeight(); },
                            [](C& c, bool v) { c.SetChildForceExpandHeight(v); }),
          EnumProperty<engine::LayoutGroup>("childAlignment", &engine::LayoutGroup::childAlignment,
                                            &engine::LayoutGroup::SetChildAlignment)};
}

// Toggles, drop-downs, the grid their lists and calendars are laid out in, and scroll views.
void RegisterChoiceControls(engine::ComponentRegistry& registry) {
  using engine::Toggle;
  // The state is set without notifying, so loading or copying a toggle does not act like a user's
  // click on its listeners.
  registry.Register<Toggle>(
      "Toggle", {Property<Toggle, bool>("isOn", [](const Toggle& c) { return c.isOn(); },
                                        [](Toggle& c, bool v) { c.SetIsOnWithoutNotify(v); }),
                 Property<Toggle, bool>("interactable", [](const Toggle& c) { return c.interactable(); },
                                        [](Toggle& c, bool v) { c.SetInteractable(v); }),
                 ComponentReference<Toggle, engine::Graphic>(
                     "graphic", [](const Toggle& c) { return c.graphic(); },
                     [](Toggle& c, engine::Graphic* g) { c.SetGraphic(g); })});
  // Builds the same field list for both drop-down types. The argument is a null pointer that is
  // never dereferenced; only its type matters, giving D, so that each list casts to and calls its
  // own class.
  const auto dropdownFields = [](auto* kind) {
    using D = std::remove_pointer_t<decltype(kind)>;
    // The option texts (options with pictures are made in code).
    FieldInfo options;
    options.name = "options";
    options.kind = FieldKind::TextList;
    // Written by hand because Property handles single values only, and this field is a list of
    // texts.
    options.load = [](void* c, const nlohmann::json& v, const engine::RefTarget&) {
      if (!v.is_array()) return false;
      // The texts are gathered before the control is touched: for ["A", 3] the load returns false
      // at the second entry and the old options are still in place.
      std::vector<std::string> texts;
      for (const nlohmann::json& text : v) {
        if (!text.is_string()) return false;
        texts.push_back(text.get<std::string>());
      }
      auto& control = static_cast<D&>(*static_cast<Component*>(c));
      // The loaded list replaces the old one; without the clearing, the new texts would be added
      // behind the options already there.
      control.ClearOptions();
      control.AddOptions(texts);
      return true;
    };
    // Unlike load, which makes options from texts alone, a copy takes over the source's option
    // entries themselves, pictures included.
    options.copy = [](const void* from, void* to, const engine::RefTarget&) {
      static_cast<D&>(*static_cast<Component*>(to)).SetOptions(static_cast<const D&>(*static_cast<const Component*>(from)).options());
    };
    // FieldInfo order here is options first, then the index that points into them. The index goes
    // in without notifying, so filling the control does not announce a selection.
    return Fields{
        std::move(options),
        Property<D, int32_t>("value", [](const D& c) { return int32_t(c.value()); },
                             [](D& c, int32_t v) { c.SetValueWithoutNotify(v); }),
        Property<D, float>("itemHeight", [](const D& c) { return c.itemHeight; }, [](D& c, float v) { c.itemHeight = v; }),
        Property<D, bool>("interactable", [](const D& c) { return c.interactable(); },
                          [](D& c, bool v) { c.SetInteractable(v); }),
        ComponentReference<D, engine::Text>("captionText", [](const D& c) { return c.captionText(); },
                                    [](D& c, engine::Text* t) { c.SetCaptionText(t); }),
        ComponentReference<D, engine::Image>("captionImage", [](const D& c) { return c.captionImage(); },
                                             [](D& c, engine::Image* i) { c.SetCaptionImage(i); }),
        RectReference<D>("template", &D::templateRect, &D::SetTemplate),
        RectReference<D>("content", &D::contentRect, &D::SetContent)};
  };
  registry.Register<engine::Dropdown>("Dropdown", dropdownFields(static_cast<engine::Dropdown*>(nullptr)));
  registry.Register<engine::RichTextDropdown>("RichTextDropdown",
                                              dropdownFields(static_cast<engine::RichTextDropdown*>(nullptr)));
  const auto inputFields = [](auto* kind) {
    using F = std::remove_pointer_t<decltype(kind)>;
    // The content type, line type, character limit and read-only flag are public data members, so
    // they need lambdas with casts; EnumProperty works only with getter and setter methods. The
    // text is set without notifying, like the other controls' values.
    return Fields{
        Property<F, std::string>("text", [](const F& c) { return c.text(); }, [](F& c, std::string v) { c.SetTextWithoutNotify(std::move(v)); }),
        Property<F, int32_t>("contentType", [](const F& c) { return int32_t(c.contentType); },
                             [](F& c, int32_t v) { c.contentType = engine::InputField::ContentType(v); }),
        Property<F, int32_t>("lineType", [](const F& c) { return int32_t(c.lineType); },
                             [](F& c, int32_t v) { c.lineType = engine::InputField::LineType(v); }),
        Property<F, int32_t>("characterLimit", [](const F& c) { return int32_t(c.characterLimit); },
                             [](F& c, int32_t v) { c.characterLimit = v; }),
        Property<F, bool>("readOnly", [](const F& c) { return c.readOnly; }, [](F& c, bool v) { c.readOnly = v; }),
        Property<F, bool>("interactable", [](const F& c) { return c.interactable(); },
                          [](F& c, bool v) { c.SetInteractable(v); }),
        ComponentReference<F, engine::Text>("textComponent", [](const F& c) { return c.textComponent(); },
                                            [](F& c, engine::Text* t) { c.SetTextComponent(t); }),
        ComponentReference<F, engine::Graphic>("placeholder", [](const F& c) { return c.placeholder(); },
                                               [](F& c, engine::Graphic* g) { c.SetPlaceholder(g); })};
  };
  registry.Register<engine::InputField>("InputField", inputFields(static_cast<engine::InputField*>(nullptr)));
  using engine::GridLayoutGroup;
  // A named list, because AddVector appends two fields at a time and so cannot stand inside the
  // braces.
  Fields grid{EnumProperty<GridLayoutGroup>("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint),
              Property<GridLayoutGroup, int32_t>("constraintCount", [](const GridLayoutGroup& c) { return int32_t(c.constraintCount()); },
                                                 [](GridLayoutGroup& c, int32_t v) { c.SetConstraintCount(v); }),
              EnumProperty<GridLayoutGroup>("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)};
  // This and the next call add four fields: cellSize.x, cellSize.y, spacing.x and spacing.y. Here
  // spacing is a vector, whereas the field of that name in LayoutFields is a single float.
  AddVector<GridLayoutGroup>(grid, "cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize);
  AddVector<GridLayoutGroup>(grid, "spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing);
  registry.Register<GridLayoutGroup>("GridLayoutGroup", std::move(grid));

  using engine::Scrollbar;
  // The position is set without notifying, so restoring a scrollbar does not report a scroll to
  // its listeners.
  registry.Register<Scrollbar>(
      "Scrollbar", {Property<Scrollbar, float>("value", [](const Scrollbar& c) { return c.value(); },
                                               [](Scrollbar& c, float v) { c.SetValueWithoutNotify(v); }),
                    Property<Scrollbar, float>("size", [](const Scrollbar& c) { return c.size(); },
                                               [](Scrollbar& c, float v) { c.SetSize(v); }),
                    EnumProperty<Scrollbar>("direction", &Scrollbar::direction, &Scrollbar::SetDirection),
                    RectReference<Scrollbar>("handleRect", &Scrollbar::handleRect, &Scrollbar::SetHandleRect)});
  using engine::ScrollRect;
  // The flags and the movement type are public data members and are assigned directly, while the
  // rectangles and scrollbars go through setters. Both scrollbar fields look for a Scrollbar
  // component, so a copied view uses its own bars when they lie inside the copied tree.
  registry.Register<ScrollRect>(
      "ScrollRect",
      {Property<ScrollRect, bool>("horizontal", [](const ScrollRect& c) { return c.horizontal; },
                                  [](ScrollRect& c, bool v) { c.horizontal = v; }),
       Property<ScrollRect, bool>("vertical", [](const ScrollRect& c) { return c.vertical; },
                                  [](ScrollRect& c, bool v) { c.vertical = v; }),
       Property<ScrollRect, int32_t>("movementType", [](const ScrollRect& c) { return int32_t(c.movementType); },
                                     [](ScrollRect& c, int32_t v) { c.movementType = ScrollRect::MovementType(v); }),
       Property<ScrollRect, bool>("inertia", [](const ScrollRect& c) { return c.inertia; },
                                  [](ScrollRect& c, bool v) { c.inertia = v; }),
       RectReference<ScrollRect>("content", &ScrollRect::content, &ScrollRect::SetContent),
       RectReference<ScrollRect>("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport),
       ComponentReference<ScrollRect, Scrollbar>("verticalScrollbar", [](const ScrollRect& c) { return c.verticalScrollbar(); },
                                                 [](ScrollRect& c, Scrollbar* b) { c.SetVerticalScrollbar(b); }),
       ComponentReference<ScrollRect, Scrollbar>(
           "horizontalScrollbar", [](const ScrollRect& c) { return c.horizontalScrollbar(); },
           [](ScrollRect& c, Scrollbar* b) { c.SetHorizontalScrollbar(b); })});
}

}  // namespace

// Safe to repeat only through the check below: the first call registers the whole set and later
// calls return at once. The names given here are the keys the registry finds the types by, so
// renaming one cuts off data that uses the old name.
void RegisterEngineUiComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // RectTransform is the first type registered below, so its presence stands for the whole set. If
  // it were registered elsewhere beforehand, none of the other types would be added here.
  if (registry.Find("RectTransform")) return;
  using engine::RectTransform;
  // The rectangle's five vectors become ten float fields, from anchorMin.x to sizeDelta.y.
  Fields rect;
  AddVector<RectTransform>(rect, "anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
  AddVector<RectTransform>(rect, "anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
  AddVector<RectTransform>(rect, "pivot", &RectTransform::pivot, &RectTransform::SetPivot);
  AddVector<RectTransform>(rect, "anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
  AddVector<RectTransform>(rect, "sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  registry.Register<RectTransform>("RectTransform", std::move(rect));

  using engine::Canvas;
  // The sorting order is the one canvas setting that is loaded and copied; other settings are not
  // carried by these fields.
  registry.Register<Canvas>("Canvas", {Property<Canvas, int32_t>(
                                          "sortingOrder", [](const Canvas& c) { return int32_t(c.sortingOrder()); },
                                          [](Canvas& c, int32_t v) { c.SetSortingOrder(v); })});
  // An empty field list still makes the type known by name, but leaves nothing for load or copy to
  // set.
  registry.Register<engine::GraphicRaycaster>("GraphicRaycaster", {});
  // Its state machine is given in code by the component that drives it.
  registry.Register<engine::Animator>("Animator", {});

  using engine::Image;
  // The fill origin is kept as a plain int32_t and not through EnumProperty, since its setter
  // takes a number. The picture itself is not among the fields.
  Fields image{EnumProperty<Image>("type", &Image::type, &Image::SetType),
               EnumProperty<Image>("fillMethod", &Image::fillMethod, &Image::SetFillMethod),
               Property<Image, float>("fillAmount", [](const Image& c) { return c.fillAmount(); },
                                      [](Image& c, float v) { c.SetFillAmount(v); }),
               Property<Image, int32_t>("fillOrigin", [](const Image& c) { return int32_t(c.fillOrigin()); },
                                        [](Image& c, int32_t v) { c.SetFillOrigin(v); })};
  // Appends the four colour channels to the list, which has to happen before the list is moved
  // into the registry on the next line.
  AddColor<engine::Image>(image);
  registry.Register<engine::Image>("Image", std::move(image));
  // A raw image carries its colour only, so its list starts empty and ends with four fields.
  Fields raw;
  AddColor<engine::RawImage>(raw);
  registry.Register<engine::RawImage>("RawImage", std::move(raw));

  using engine::Text;
  // The setter takes the string by value and moves it on, which saves a second copy of a long
  // text. Alignment and font style are stored as numbers.
  Fields text{Property<Text, std::string>("text", [](const Text& c) { return c.text(); },
                                          [](Text& c, std::string v) { c.SetText(std::move(v)); }),
              Property<Text, float>("fontSize", [](const Text& c) { return c.fontSize(); },
                                    [](Text& c, float v) { c.SetFontSize(v); }),
              EnumProperty<Text>("alignment", &Text::alignment, &Text::SetAlignment),
              EnumProperty<Text>("fontStyle", &Text::fontStyle, &Text::SetFontStyle)};
  AddColor<Text>(text);
  registry.Register<Text>("Text", std::move(text));
  registry.Register<engine::Button>("Button", {});
  using engine::Slider;
  // The limits and the value are independent fields, each going through its own accessor. The
  // value is set without notifying, and the two rectangles are redirected into the copy when they
  // lie inside the copied tree.
  registry.Register<Slider>(
      "Slider", {Property<Slider, float>("minValue", [](const Slider& c) { return c.minValue(); },
                                         [](Slider& c, float v) { c.SetMinValue(v); }),
                 Property<Slider, float>("maxValue", [](const Slider& c) { return c.maxValue(); },
                                         [](Slider& c, float v) { c.SetMaxValue(v); }),
                 Property<Slider, bool>("wholeNumbers", [](const Slider& c) { return c.wholeNumbers(); },
                                        [](Slider& c, bool v) { c.SetWholeNumbers(v); }),
                 Property<Slider, float>("value", [](const Slider& c) { return c.value(); },
                                         [](Slider& c, float v) { c.SetValueWithoutNotify(v); }),
                 EnumProperty<Slider>("direction", &Slider::direction, &Slider::SetDirection),
                 RectReference<Slider>("fillRect", &Slider::fillRect, &Slider::SetFillRect),
                 RectReference<Slider>("handleRect", &Slider::handleRect, &Slider::SetHandleRect)});
  using engine::CanvasGroup;
  registry.Register<CanvasGroup>("CanvasGroup", {Property<CanvasGroup, float>(
                                                    "alpha", [](const CanvasGroup& c) { return c.alpha(); },
                                                    [](CanvasGroup& c, float v) { c.SetAlpha(v); })});
  // Both groups get the same field names from one template, so a field added to LayoutFields
  // appears in both.
  registry.Register<engine::VerticalLayoutGroup>("VerticalLayoutGroup", LayoutFields<engine::VerticalLayoutGroup>());
  registry.Register<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                                   LayoutFields<engine::HorizontalLayoutGroup>());
  // The preferred sizes are ordinary floats here: a number in the data is passed to the setter as
  // it stands, and a field that is not loaded keeps the component's own value.
  registry.Register<engine::LayoutElement>(
      "LayoutElement",
      {Property<engine::LayoutElement, bool>("ignoreLayout", [](const engine::LayoutElement& c) { return c.ignoreLayout(); },
                                             [](engine::LayoutElement& c, bool v) { c.SetIgnoreLayout(v); }),
       Property<engine::LayoutElement, float>("preferredWidth", [](const engine::LayoutElement& c) { return c.preferredWidth(); },
                                              [](engine::LayoutElement& c, float v) { c.SetPreferredWidth(v); }),
       Property<engine::LayoutElement, float>("preferredHeight",
                                              [](const engine::LayoutElement& c) { return c.preferredHeight(); },
                                              [](engine::LayoutElement& c, float v) { c.SetPreferredHeight(v); })});
  registry.Register<engine::RectMask2D>("RectMask2D", {});
  // Reached only when the check at the top let this call through, so the choice controls are
  // registered once along with the rest.
  RegisterChoiceControls(registry);
}

}  // namespace VantrelGames
