#pragma once
// A drop-down list: a caption showing the selected option, and a list shown on click. The list is
// the `template` node, shown with one item per option (a toggle with the option's text) under its
// `content` (the template itself when unset), sorted above the rest of the screen; clicking an item
// selects it and hides the list, a press anywhere else only hides it.
// `value` is the selected index; -1 selects nothing (the caption then shows nothing).
// `onValueChanged` is raised on every change, except through `SetValueWithoutNotify`.
// `shownText`, when set, turns an option's text into what the caption and the items show (the
// options keep their texts as given).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  const std::vector<OptionData>& options() const { return mOptions; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& texts);
  // Inserts before `index` (appends when it is past the end); the value keeps its number.
  void InsertOption(size_t index, OptionData option);
  void ClearOptions();

  int value() const { return mValue; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Shows the selected option on the caption.
  void RefreshShownValue();

  Text* captionText() const { return mCaptionText.Get(); }
  void SetCaptionText(Text* t);
  Image* captionImage() const { return mCaptionImage.Get(); }
  void SetCaptionImage(Image* i);
  RectTransform* templateRect() const { return mTemplate.Get(); }
  void SetTemplate(RectTransform* t);
  void SetContent(RectTransform* content);
  RectTransform* contentRect() const { return mContent.Get(); }
  // Height of one item of the shown list.
  float itemHeight = 30;
  std::function<std::string(const std::string&)> shownText;

  void Show();
  void Hide();
  bool IsExpanded() const { return mExpanded; }
  // The items of the shown list (empty while hidden).
  const std::vector<Handle<GameObject>>& Items() const { return mItems; }

  Event<int> onValueChanged;

  void OnPointerClick(PointerEventData& e) override;

private:
  void Set(int index, bool notify);
  std::string ShownText(const std::string& text) const;

  std::vector<OptionData> mOptions;
  int mValue = 0;
  Handle<Text> mCaptionText;
  Handle<Image> mCaptionImage;
  Handle<RectTransform> mTemplate, mContent;
  std::vector<Handle<GameObject>> mItems;
  Handle<GameObject> mBlocker;
  bool mExpanded = false;
};

// The drop-down of the rich-text labels: the same control, its caption and items rich text.
class RichTextDropdown : public Dropdown {};

}  // namespace engine
