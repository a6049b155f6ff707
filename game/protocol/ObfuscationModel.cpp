#include "game/protocol/ObfuscationModel.h"

#include <vector>

#include "game/protocol/RecordCatalogue.h"

namespace PelorinGames::Networking {
namespace {

bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes of multi-byte UTF-8 characters count as word characters (letters, mostly).
  return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// Replaces the occurrences of `word` that stand between word boundaries (`word` is made of word characters).
void ReplaceWholeWord(std::string& text, std::string_view word, std::string_view to) {
  if (word.empty()) return;
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(word); at != std::string::npos;) {
    const size_t end = at + word.size();
    const bool boundaryBefore = at == 0 || !IsWordChar(text[at - 1]);
    const bool boundaryAfter = end == text.size() || !IsWordChar(text[end]);
    if (boundaryBefore && boundaryAfter) {
      out.append(text, start, at - start);
      out += to;
      start = end;
      at = text.find(word, end);
    } else {
      at = text.find(word, at + 1);
    }
  }
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// Every "p" followed by one or more digits, in order of appearance.
std::vector<std::string> IdTokens(const std::string& text) {
  std::vector<std::string> tokens;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 'p') continue;
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > i + 1) {
      tokens.emplace_back(text, i, j - i);
      i = j - 1;
    }
  }
  return tokens;
}

}  // namespace

std::string ObfuscationModel::ParseObfuscatedToReadable(std::string_view text, std::string_view id) const {
  std::string result(text);
  const auto named = obfuscatedPair.find(std::string(id));
  if (named == obfuscatedPair.end()) return result;
  const std::string& readable = named->second;
  ReplaceAll(result, id, readable);

  if (const auto* members = RecordCatalogue::FindMembers(readable)) {
    for (const auto& m : *members) ReplaceWholeWord(result, m.key, m.name);
  }

  for (const std::string& token : IdTokens(result)) {
    const auto it = obfuscatedPair.find(token);
    if (it != obfuscatedPair.end()) ReplaceAll(result, token, it->second);
  }
  return result;
}

}  // namespace PelorinGames::Networking
