/*
 * Subscribes the label to the refresh notice on construction, then resolves its key through
 * Localization at each refresh and writes the label when the text differs.
 */
#include "framework/localisation/UILocalize.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Localization.h"

namespace VantrelGames::Locale {

UILocalize::UILocalize() { RegisterOperation(Localization::kRefreshNotice, [this] { OnLocalize(); }); }

engine::Text* UILocalize::Label() const { return GetComponent<engine::Text>(); }

void UILocalize::OnStart() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::OnEnable() {
  if (mStarted) OnLocalize();
}

void UILocalize::OnLocalize() {
  engine::Text* label = Label();
  // Captured before the first translation is shown; once set, the key keeps later refreshes from
  // taking translated text as a key.
  if (key.empty() && label) key = label->text();
  if (!key.empty()) value(Localization::Get(key));
}

void UILocalize::value(const std::string& text) {
  if (text.empty()) return;
  if (engine::Text* label = Label(); label && label->text() != text) label->SetText(text);
}

void RegisterLocalisationComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find("UILocalize")) registry.Register<UILocalize>("UILocalize", {engine::Field("key", &UILocalize::key)});
}

}  // namespace VantrelGames::Locale
