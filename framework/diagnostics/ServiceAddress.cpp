/*
 * Splits an address into views of its scheme and authority, accepts or refuses it by those parts,
 * and builds the refusal's log line from the same split, so that path, query and user part stay
 * out of the log.
 */
#include "framework/diagnostics/ServiceAddress.h"

#include "framework/core/AsciiText.h"
#include "framework/core/BuildFlavour.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {
namespace {

struct Parts {
  std::string_view scheme;
  std::string_view authority;  // host[:port], without a user part
  std::string_view host;
  bool hasUser = false;
};

bool Split(std::string_view url, Parts& out) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  out.scheme = url.substr(0, colon);
  std::string_view rest = url.substr(colon + 3);
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // Searched after the path is cut off, so an '@' in the path is no user part. The last one
  // counts: "a@b@h" leaves "h".
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    out.hasUser = true;
    authority = authority.substr(at + 1);
  }
  out.authority = authority;
  out.host = authority.substr(0, authority.find(':'));
  return !out.host.empty();
}

}  // namespace

std::string ServiceAddress::Loggable(std::string_view url) {
  if (url.empty()) return "(no address)";
  Parts parts;
  if (!Split(url, parts)) return "(unreadable address)";
  return std::string(parts.scheme) + "://" + std::string(parts.authority);
}

bool ServiceAddress::Check(std::string_view url, std::string_view what) {
  Parts parts;
  const bool readable = !url.empty() && Split(url, parts);
  if (readable && !parts.hasUser) {
    if (AsciiText::EqualsIgnoreCase(parts.scheme, "https")) return true;
    if (BuildFlavour::kDevelopment && AsciiText::EqualsIgnoreCase(parts.scheme, "http") && parts.host == "127.0.0.1")
      return true;
  }
  VDebug::LogError(std::string(what) + ": the address " + Loggable(url) +
                       " is not used: only https is allowed (http only to 127.0.0.1 in a development build)",
                   Mask::None, Priority::High);
  return false;
}

}  // namespace VantrelGames
