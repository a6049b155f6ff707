#pragma once
// General helpers on texts, numbers, digests and stored device facts.
//
// Digest spellings: MD5Hash gives upper-case hex of the text's single-byte form (every character
// above 127 read as "?"); GetMd5Hash gives lower-case hex of its UTF-8 form. A stored or compared
// digest keeps the spelling of the operation that made it.
//
// Stored settings (engine settings store): "UNIQUE_ID" (the device identifier, written once),
// "FIRST_LAUNCH_DATE", and the keys that callers pass to HasChanged (an upper-case MD5 digest).
// Remote setting read: "SupportMailID".
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <exception>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioType.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "framework/core/VDebug.h"
#include "framework/services/IUiBase.h"

namespace VantrelGames {

enum class MimeTypeId : int32_t { None = 0, Images = 1, Jpeg = 2, Jpg = 3, Png = 4, Pdf = 5, Video = 6, Audio = 7 };

// NeverSleep: the screen never dims while the app runs; SystemSetting: the device's own setting.
enum class SleepTimeout : int32_t { NeverSleep = 0, SystemSetting = 1 };

// Whether a message sent by name must find a component that takes it (logged when none does).
enum class SendMessageOptions : int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

class Utilities {
public:
  // Menu-path prefix of the framework's editing tools.
  static constexpr std::string_view MenuName = "VantrelGames/";

  // Base64 of the SHA-1 of the UTF-8 text followed by the salt (28 characters).
  static std::string HashText(std::string_view text);
  // 32 lower-case hex digits of the MD5 of the UTF-8 text.
  static std::string GetMd5Hash(std::string_view input);
  // 32 upper-case hex digits of the MD5 of the text's single-byte form, or of the bytes.
  static std::string MD5Hash(std::string_view text);
  static std::string MD5Hash(std::span<const uint8_t> byteArray);

  // Base64 of the UTF-8 text, and back. Decode throws std::invalid_argument for malformed Base64.
  static std::string Encode(std::string_view plainText);
  static std::string Decode(std::string_view base64EncodedData);
  // Each 16-bit unit of the text XOR the matching unit of the scrambling key; its own inverse.
  // Obfuscation only: it protects nothing, and nothing stores scrambled text.
  static std::string EncryptOrDecrypt(std::string_view text);
  static std::string EncryptAndEncode(std::string_view text);
  // Double quotes are removed before decoding, so a quoted Base64 text reads too.
  static std::string DecryptAndDecode(std::string_view text);

  // 512 bytes, 1.5 KB, 2 KB, 1.2 MB, 3 GB (decimal units, one decimal at most).
  static std::string FormatBytes(int64_t bytes);
  // The absolute value: grouped below a million (1,234), else in millions ("2.5M").
  static std::string FormatNumber(int64_t number);
  // "2 M", "2.5 M", "15 K", "15.5 K" from 10,000 up; grouped below ("9,999").
  static std::string GetNumInUSFormat(int32_t n);
  // The default text cut (not rounded) after `precision` decimals: 3.14159 gives "3.14".
  static std::string Truncate(float value, int precision = 2);

  // The part before the first blank; empty for an empty name.
  static std::string GetFirstName(std::string_view inName);
  // Every byte but letters, digits and "-_.~" percent-encoded (a blank as "%20").
  static std::string GetEscapeURL(std::string_view url);
  // The text form of data[key]; empty when the key is missing or null (or data is no object).
  static std::string TryReadValue(const nlohmann::json& data, const std::string& key);
  // One number per piece between separators. An empty or malformed piece (the empty text
  // included) throws NumberFormatException; an integer beyond 32 bits throws std::out_of_range.
  static std::vector<int32_t> ConvertStringToIntArray(std::string_view data, char separatorCahr = ',');
  static std::vector<float> ConvertStringToFloatArray(std::string_view data, char separatorCahr = ',');
  // Registered players have numeric ids; anything that does not read as a number is a guest's.
  static bool IsGuestUser(std::string_view id);
  // Ordinal equality ignoring letter case.
  static bool Equals(std::string_view a, std::string_view b);
  // from + (to - from) * time per component, not clamped.
  static engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float time);
  // The decoder for a clip by its extension, any case: ".wav", ".mp3", ".ogg"; anything else Unknown.
  static engine::AudioType GetAudioType(std::string_view fileName);
  // A random index, each picked in proportion to its weight (0 for an empty list or a zero sum).
  static int GetRandomIndex(const std::vector<int32_t>& inArray);
  // By the extension (case kept): "image/*", "application/pdf", "video/mp4", "application/json",
  // "audio/ogg". A name without extension gives "image/*"; anything else is logged and gives none.
  static std::optional<std::string> GetMimeType(std::string_view fileName);
  static MimeTypeId GetMimeTypeId(std::string_view fileName);
  // The engine's screen-sleep value: -1 never sleep, -2 the system setting.
  static int GetSleepTimeoutValue(SleepTimeout sleepTimeout);

  // The device's unique identifier as it is now; the first one seen is kept under "UNIQUE_ID".
  static std::string GetUniqueID();
  // 7 random characters from a-z and 1-0. With useCached, the key drawn first in the run.
  static std::string GetUniqueKey(bool useCached = true);
  // Stores the current UTC time under "FIRST_LAUNCH_DATE" as "yyyy-mm-ddThh:mm:ssZ".
  static void SetFirstLaunchDate();
  // False when nothing is stored, or (logged) when the stored text is no such time.
  static bool GetFirstLaunchDate(std::chrono::system_clock::time_point& inDateTime);
  // Whether saveData's digest differs from the one last recorded under key (recording it then).
  static bool HasChanged(const std::string& key, std::string_view saveData);
  // Always "en", whatever the device's language (which is logged).
  static std::string GetLanguage();
  // Hands the device's mail app a mail to the support address (the remote setting
  // "SupportMailID", else kSupportMailFallback) whose body carries the device and build facts.
  // Subject and body are percent-encoded.
  static void SendEmail(std::string_view subject);
  static constexpr std::string_view kSupportMailFallback = "support@example.com";

  // ---- Scene objects (main thread only) ----

  // A copy of `original` (with everything under it). Under an existing `parent` the copy sits at
  // the parent's origin: local position zero, no rotation, unit scale (a copy without a transform
  // is given one); without a parent it stays at the top level with the template's placement.
  static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* original);
  // AddChild(inParent, inObject) named `inName`, and the copy's component T (null when it has
  // none). A missing template or one that is no scene object is logged as an exception ending
  // in ", Name: " and `inName`, and gives null.
  template <class T>
  static T* Instantiate(const engine::Object* inObject, const std::string& inName,
                        engine::GameObject* inParent = nullptr);
  // Depth first, pre-order: `obj` itself when its name equals `tname`, else each child in sibling
  // order. Inactive children (by their own flag) are skipped with their subtrees unless `inactive`.
  static engine::GameObject* FindChildTransform(engine::GameObject* obj, std::string_view tname,
                                                bool inactive = false);
  // The screen base on the object or on the nearest ancestor that has one; null when none.
  static IUiBase* GetUiBase(const engine::GameObject* transform);
  // The first component T anywhere in the engine's scene tree, active or not.
  template <class T>
  static T* FindObjectOfType();
  // Destroys at once every component T in the scene tree, each logged first.
  template <class T>
  static void DestroyComponents();
  // `o` as a T; null for null; std::bad_cast for an object of another type.
  template <class T>
  static T* Cast(engine::Object* o);
  // Whether the first listener of `action` is bound to an object that still exists. False for an
  // empty list and for a free function.
  template <class T>
  static bool IsCallerAlive(const engine::Event<T>& action);
  // The index of the first quality level named `qualityName` (ignoring letter case); -1 for none.
  static int GetQualityIndexByName(std::string_view qualityName);
  // Calls the operation `methodName` on the components of each of the first `depth` ancestors,
  // parent first. The walk stops at the top of the tree when `depth` goes beyond it.
  static void SendMessageUpwards(engine::GameObject* gameObject, const std::string& methodName, int depth,
                                 SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

  // ---- Canvases ----

  // Gives the object a canvas of its own (or keeps the one it has) sorting on its own at
  // `sortingOrder`; with `clickable`, also a raycaster so that it keeps receiving touches.
  static void AddCanvas(engine::GameObject* gameObject, bool clickable, int sortingOrder);
  // Destroys the object's raycaster, then its canvas, each when present.
  static void RemoveCanvas(engine::GameObject* gameObject);

  // ---- Delayed activation: tasks to run on a component of the caller's choice ----

  // After `waitTime` seconds of game time, destroys the object when it still exists.
  static engine::Task WaitAndDelete(float waitTime, engine::GameObject* inObject);
  // After `waitTime` seconds of game time, sets the object's active flag. An object destroyed
  // meanwhile is logged and left alone.
  static engine::Task WaitAndActivate(float waitTime, engine::GameObject* inObject, bool active);
  // At the end of the current frame sets the active flag, then runs `callback` when given.
  static engine::Task WaitAndActivateAfterFrameEnd(engine::GameObject* inObject, bool active,
                                                   std::function<void()> callback = {});

private:
  static void LogInstantiateFailure(const std::string& error, const std::string& inName);
  template <class Fn>
  static void ForEachObject(Fn&& fn);
};

template <class T>
T* Utilities::Instantiate(const engine::Object* inObject, const std::string& inName, engine::GameObject* inParent) {
  try {
    if (!inObject || !inObject->IsAlive()) throw std::invalid_argument("The object to copy is missing");
    const auto* original = dynamic_cast<const engine::GameObject*>(inObject);
    if (!original) throw std::invalid_argument("The object to copy is no scene object: " + inObject->ToString());
    engine::GameObject* copy = AddChild(inParent, original);
    copy->SetName(inName);
    return copy->GetComponent<T>();
  } catch (const std::exception& e) {
    LogInstantiateFailure(e.what(), inName);
    return nullptr;
  }
}

template <class Fn>
void Utilities::ForEachObject(Fn&& fn) {
  engine::Engine& engine = engine::Engine::Current();
  std::vector<engine::GameObject*> pending;
  for (size_t i = engine.RootCount(); i-- > 0;)
    if (engine::GameObject* root = engine.GetRoot(i)) pending.push_back(root);
  while (!pending.empty()) {
    engine::GameObject* node = pending.back();
    pending.pop_back();
    if (!fn(*node)) return;
    for (size_t i = node->ChildCount(); i-- > 0;)
      if (engine::GameObject* child = node->GetChild(i)) pending.push_back(child);
  }
}

template <class T>
T* Utilities::FindObjectOfType() {
  T* found = nullptr;
  ForEachObject([&](engine::GameObject& node) {
    found = node.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
void Utilities::DestroyComponents() {
  std::vector<engine::Handle<T>> all;
  ForEachObject([&](engine::GameObject& node) {
    for (T* c : node.GetComponents<T>()) all.emplace_back(c);
    return true;
  });
  for (const engine::Handle<T>& c : all) {
    if (!c) continue;
    VDebug::Log("Destroying : " + (c->gameObject() ? c->gameObject()->GetName() : c->GetName()), Mask::None,
                Priority::Low);
    engine::Engine::Current().DestroyImmediate(c.Get());
  }
}

template <class T>
T* Utilities::Cast(engine::Object* o) {
  if (!o) return nullptr;
  if (auto* t = dynamic_cast<T*>(o)) return t;
  throw std::bad_cast();
}

template <class T>
bool Utilities::IsCallerAlive(const engine::Event<T>& action) {
  const auto* first = action.First();
  return first && first->HasTarget() && first->TargetText() != "null";
}

}  // namespace VantrelGames
