#include "game/protocol/ObfuscationModel.h"

#include <string>
#include <vector>

#include "game/protocol/RecordCatalogue.h"

namespace PelorinGames::Networking {
namespace {

bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes of multi-byte UTF-8 characters count as word characters (letters, mostly).
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The member name a record's readable form shows for `word`, the first member with that key winning.
const std::string* NameOfKey(const std::vector<RecordMemberName>* members, std::string_view word) {
  if (members == nullptr) return nullptr;
  for (const RecordMemberName& m : *members)
    if (m.key == word) return &m.name;
  return nullptr;
}

}  // namespace

std::string ObfuscationModel::ParseObfuscatedToReadable(std::string_view text, std::string_view id) const {
  const auto named = obfuscatedPair.find(std::string(id));
  if (named == obfuscatedPair.end() || id.empty()) return std::string(text);
  const std::string& readable = named->second;
  const std::vector<RecordMemberName>* members = RecordCatalogue::FindMembers(readable);

  // One pass, left to right, each character looked at a bounded number of times:
  //   - every occurrence of the message id (values included) becomes its readable name;
  //   - a whole word that is one of the record's member keys becomes the member's name
  //     ("f1" but not the "f1" inside "f10");
  //   - every "p" followed by digits that is an id of the map becomes its readable name; one that
  //     is not (a "p" with four digits) stays as it is, also where a shorter id begins it.
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i).starts_with(id)) {
      out += readable;
      i += id.size();
      continue;
    }
    const bool wordStart = IsWordChar(text[i]) && (out.empty() || !IsWordChar(out.back()));
    if (wordStart && members != nullptr) {
      size_t end = i;
      while (end < text.size() && IsWordChar(text[end])) ++end;
      const std::string_view word = text.substr(i, end - i);
      // A word holding the message id is not a key: the id in it is named instead.
      const std::string* name = NameOfKey(members, word);
      if (name != nullptr && word.find(id) == std::string_view::npos) {
        out += *name;
        i = end;
        continue;
      }
    }
    if (text[i] == 'p' && i + 1 < text.size() && IsDigit(text[i + 1])) {
      size_t end = i + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      const std::string_view token = text.substr(i, end - i);
      const auto it = obfuscatedPair.find(std::string(token));
      out += it != obfuscatedPair.end() ? std::string_view(it->second) : token;
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace PelorinGames::Networking
