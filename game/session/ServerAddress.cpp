/*
 * Judges addresses purely as text, without resolving or connecting. IsAllowed splits off the
 * scheme, lets HostOf isolate the host and then decides by scheme, giving a reason on refusal.
 * IsHostAndPort checks a bare address without a scheme and gives no reason.
 */
#include "game/session/ServerAddress.h"

#include "engine/net/WebSocket.h"
#include "framework/core/AsciiText.h"

namespace PelorinGames::Networking {
namespace {

std::string Lower(std::string_view text) { return VantrelGames::AsciiText::ToLower(text); }

// The host of "scheme://host[:port][/...]", without brackets for an IPv6 literal.
std::string_view HostOf(std::string_view rest) {
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // The host starts after the last '@': "localhost@other:80" yields "other", so a name placed in
  // front cannot pass for this machine.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // Brackets are handled before the port is cut, as an IPv6 literal contains colons: "[::1]:80"
  // yields "::1". A missing "]" yields an empty host, which IsAllowed refuses.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool ServerAddress::IsAllowed(std::string_view url, std::string& why) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) {
    why = "the address has no scheme";
    return false;
  }
  const std::string scheme = Lower(url.substr(0, sep));
  const std::string_view host = HostOf(url.substr(sep + 3));
  if (host.empty()) {
    why = "the address has no host";
    return false;
  }
  if (scheme == "wss") return true;
  if (scheme == "ws") {
    // The same loopback rule as the engine's socket, so that both sides agree on what "this
    // machine" is.
    if (engine::IsLoopbackHost(host)) return true;
    why = "a plain-text (ws) address is allowed only to this machine";
    return false;
  }
  why = "the scheme \"" + scheme + "\" is not a WebSocket scheme";
  return false;
}

bool ServerAddress::IsHostAndPort(std::string_view text) {
  if (text.empty()) return false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F || ch == '/' || ch == '@' || ch == '?' || ch == '#' || ch == '\\') return false;
  }
  const size_t colon = text.find(':');
  const std::string_view host = text.substr(0, colon);
  if (host.empty()) return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = text.substr(colon + 1);
  // Five digits keep the value at 99999 or less, so it cannot overflow; "70000" then fails the
  // range test. A second colon fails the digit test.
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value >= 1 && value <= 65535;
}

}  // namespace PelorinGames::Networking
