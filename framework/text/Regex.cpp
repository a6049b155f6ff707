/*
 * Wraps a PCRE2 pattern that is compiled once in the constructor and then matched many times under
 * fixed work limits. The compiled code and its limits live together in one owned object.
 */
#include "framework/text/Regex.h"

// Has to precede pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace VantrelGames {
namespace {
// Enough for any pattern and text the program matches; far below what could stall a frame.
constexpr uint32_t kMatchLimit = 100000;
constexpr uint32_t kDepthLimit = 1000;

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}
}  // namespace

struct Regex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  // Also runs when the constructor throws for a bad pattern; both pointers may then be null, which
  // PCRE2's free functions accept.
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

Regex::Regex(std::string_view pattern) : mCompiled(std::make_unique<Compiled>()) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  mCompiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                  PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
  if (!mCompiled->code)
    throw std::invalid_argument("Invalid pattern at " + std::to_string(offset) + ": " + ErrorText(error));
  mCompiled->context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(mCompiled->context, kMatchLimit);
  pcre2_set_depth_limit(mCompiled->context, kDepthLimit);
}

// Defined here because unique_ptr needs the complete Compiled type to delete it.
Regex::~Regex() = default;

// Searches anywhere in the text unless the pattern anchors itself. Match data is created per call,
// so calls share no result buffer.
bool Regex::IsMatch(std::string_view text) const {
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(mCompiled->code, nullptr);
  const int rc = pcre2_match(mCompiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data,
                             mCompiled->context);
  pcre2_match_data_free(data);
  if (rc >= 0) return true;
  if (rc != PCRE2_ERROR_NOMATCH) engine::Log::Error("Pattern match gave up: " + ErrorText(rc));
  return false;
}

}  // namespace VantrelGames
