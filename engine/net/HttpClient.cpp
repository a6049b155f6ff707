/*
 * Runs HTTP requests on a libcurl multi handle that moves forward only when the client is polled.
 * Send turns a request into a transfer, libcurl's callbacks write the answer into the request
 * while Poll steps it, and Finish sorts the outcome into a result and queues the request. The
 * second half of Poll then completes the queued requests and runs their callbacks, so a refused
 * request is reported the same way as a finished one. The transfer shares ownership of its
 * request, because libcurl holds raw pointers into both until the handle is removed. Cookies live
 * in a share handle common to a client's transfers.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>

#include "engine/core/AsciiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Must run before any other libcurl call, which is why the client's constructor begins with it. A
// failure is logged and not tried again, since the once flag is spent either way.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Never cleaned up: transfers may still be winding down while the process exits.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("HttpClient: libcurl failed to start");
  });
}

using AsciiText::EqualsIgnoreCase;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Strips spaces and tabs at both ends, and line ends at the back only. The result is a view into
// the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// RFC 9110 token characters.
bool IsHeaderName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) continue;
    // strchr also matches the terminator of its list, so a NUL character would pass as allowed
    // without the second test.
    if (std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0') continue;
    return false;
  }
  return true;
}

// A line break in a value would begin a new header line, and a NUL would cut the C string handed
// to libcurl. An empty value is accepted; Send has a special form for it.
bool IsHeaderValue(std::string_view value) {
  for (char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

// For log lines: a text from outside with its control characters made harmless.
std::string Printable(std::string_view text, std::size_t max = 64) {
  std::string out;
  // A text of 70 characters comes out as its first 64, with unprintable bytes turned into '?',
  // followed by "...".
  for (char c : text.substr(0, max)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  if (text.size() > max) out += "...";
  return out;
}

// scheme://host[:port]/path: what a log line may show of an address (no credentials, no query).
std::string LoggableUrl(const std::string& url) {
  // Parsing with libcurl's own URL reader means the parts shown are the ones a transfer would use.
  // User, password and query are simply never asked for.
  CURLU* u = curl_url();
  if (u == nullptr) return "(address)";
  std::string out = "(unreadable address)";
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    char* path = nullptr;
    // A part that is absent leaves its pointer null, which the line built below replaces with "?"
    // or nothing. No default port is requested, so a port shows up only when the address names
    // one.
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    curl_url_get(u, CURLUPART_PORT, &port, 0);
    curl_url_get(u, CURLUPART_PATH, &path, 0);
    out = std::string(scheme ? scheme : "?") + "://" + (host ? host : "?") + (port ? std::string(":") + port : "") +
          (path ? path : "");
    // libcurl allocated these strings and its own free function must release them; it accepts
    // null.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_free(path);
  }
  curl_url_cleanup(u);
  return out;
}

enum class UrlCheck { Ok, Malformed, Unsupported };

// Starts from Malformed and changes the verdict only on evidence: a readable address with another
// scheme is Unsupported, and http or https with a host is Ok. An address without a scheme fails to
// parse, as libcurl is not told to guess one.
UrlCheck CheckUrl(const std::string& url) {
  CURLU* u = curl_url();
  if (u == nullptr) return UrlCheck::Malformed;
  UrlCheck check = UrlCheck::Malformed;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    const bool web = scheme != nullptr && (EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https"));
    if (!web)
      check = UrlCheck::Unsupported;
    else if (host != nullptr && *host != '\0')
      check = UrlCheck::Ok;
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(u);
  return check;
}

// An unknown code gives an empty text rather than null, so StatusText can assign the result to a
// string.
const char* StandardReason(long code) {
  switch (code) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

// "HTTP/1.1 404 Not Found"; a status line without a reason (HTTP/2) gets the standard one.
std::string StatusText(const std::string& statusLine, long code) {
  // Traced for "HTTP/2 404 " with code 404: trimming leaves "HTTP/2 404", no second space is
  // found, the reason stays empty, and the table supplies it, giving "HTTP/2 404 Not Found".
  std::string_view line = Trim(statusLine);
  std::string version = "HTTP/1.1";
  std::string reason;
  if (StartsWithNoCase(line, "HTTP/")) {
    const auto sp1 = line.find(' ');
    // With no space in the line, `sp1` is npos and substr takes the whole line as the version.
    version = std::string(line.substr(0, sp1));
    if (sp1 != std::string_view::npos) {
      const auto sp2 = line.find(' ', sp1 + 1);
      if (sp2 != std::string_view::npos) reason = std::string(Trim(line.substr(sp2 + 1)));
    }
  }
  if (reason.empty()) reason = StandardReason(code);
  std::string text = version + " " + std::to_string(code);
  // A code outside the table with no reason of its own ends at the number, as in "HTTP/1.1 599",
  // without a trailing space.
  if (!reason.empty()) text += " " + reason;
  return text;
}

// Folds libcurl's many codes into a few stable texts for the request's error; the finer cause goes
// into the error detail, which Finish fills separately.
std::string ConnectionErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED: return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING: return "Empty reply from server";
    case CURLE_SEND_ERROR: return "Failure when sending data to the peer";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return "Failure when receiving data from the peer";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    default: return curl_easy_strerror(code);
  }
}

// Shared by the client's destructor and AbortRequest, so both ways of cutting a request short
// report the same error.
const char* kAborted = "Request aborted";

// TLS 1.2 suites offered: forward-secret key exchange with AEAD ciphers only (no static RSA key
// exchange, no CBC with SHA-1). TLS 1.3 suites are all of that kind already.
const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384";

// The status code of a status line ("HTTP/1.1 302 Found" -> 302); 0 when unreadable.
long StatusCodeOf(std::string_view line) {
  // Reads at most three digits after the first space. The 0 for an unreadable line is below 200,
  // so AcceptDeclaredLength lets such a block pass and leaves the cap to OnWrite.
  const auto space = line.find(' ');
  if (space == std::string_view::npos) return 0;
  long code = 0;
  for (std::size_t i = space + 1; i < line.size() && i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    code = code * 10 + (line[i] - '0');
  }
  return code;
}

// A declared length as a number; none when absent or not a plain decimal.
std::optional<std::uint64_t> DeclaredLength(const std::optional<std::string>& value) {
  // The largest 19-digit number, 9999999999999999999, still fits in 64 bits, so the sum below
  // cannot overflow. Repeated length headers arrive joined by ", " and fail the digit test, which
  // counts as no declared length.
  if (!value || value->empty() || value->size() > 19) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : *value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

// The room for a body of unknown length that needs `needed` bytes now, under the cap `limit`.
// Growing a buffer holds the old one and the new one at once, so plain doubling would peak at 1.5
// times the cap for an answer near it. The body doubles while it is small; once the next step
// would pass a sixteenth of the cap it takes the cap at once, so the most held is the cap and a
// sixteenth. Pages of the room that are never written are not made resident by the system.
// A cap too large to take at once (over 1 GiB) keeps plain doubling.
std::size_t NextBodyCapacity(std::size_t capacity, std::size_t needed, std::size_t limit) {
  constexpr std::size_t kLargestWholeCap = std::size_t{1} << 30;
  // The caller has already checked that `needed` is within `limit`, so the min never returns less
  // than what is needed now.
  const std::size_t doubled = std::min(limit, std::max(needed, capacity * 2));
  // With a cap of 64 MiB a sixteenth is 4 MiB. A full 2 MiB buffer grows to 4 MiB, which is not
  // over the mark; the next step would be 8 MiB, so it takes all 64 MiB.
  if (limit <= kLargestWholeCap && doubled > limit / 16) return limit;
  return doubled;
}

}  // namespace

// One running transfer: the libcurl handle and what it points into.
struct HttpTransfer {
  // Keeps the request alive while libcurl may still write into it or read its body, even if the
  // caller has let go of it.
  std::shared_ptr<HttpRequest> owner;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  double deadline = -1.0;  // client clock; < 0: none
  int timeoutSeconds = 0;
  bool stallBound = true;  // the request has no time-out of its own
  std::size_t limit = 0;
  // Tells Finish that a write error came from the size cap and not from some other cause.
  bool tooLarge = false;
  bool noBody = false;     // HEAD: a declared length is not a body to come
  long answerStatus = 0;   // of the header block being read
  // Bytes moved either way so far, and when (client clock) that count last changed.
  std::uint64_t moved = 0;
  // The latest upload count libcurl reported. It is a running total and not an increment, so it is
  // kept apart from `moved` and added to it only when Poll looks for a stall.
  std::uint64_t uploaded = 0;
  std::uint64_t movedSeen = 0;
  double lastMoveAt = 0.0;
  // libcurl writes its message here, so it must live as long as the handle. It starts empty, which
  // Finish takes as the sign to use the generic text of the code.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because it still refers to the form and the header list. It must
  // already be out of the multi handle, which Release and the client's destructor see to.
  ~HttpTransfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (mime != nullptr) curl_mime_free(mime);
    if (headers != nullptr) curl_slist_free_all(headers);
  }

  // Called by libcurl for each piece of the body. Returning anything other than `n` makes libcurl
  // end the transfer.
  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    HttpRequest& r = *t->owner;
    const size_t n = size * count;
    t->moved += n;
    std::vector<std::uint8_t>& body = r.mResponse;
    // Tested before storing, so the body never exceeds the cap. With a cap of 100 and 90 bytes
    // held, a piece of 10 is taken and one of 11 is refused.
    if (body.size() + n > t->limit) {
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    // Reserving here keeps the vector's own growth rule out of play: the insert below always finds
    // enough room.
    if (body.size() + n > body.capacity()) body.reserve(NextBodyCapacity(body.capacity(), body.size() + n, t->limit));
    body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
                reinterpret_cast<const std::uint8_t*>(data) + n);
    r.mDownloadedBytes = body.size();
    return n;
  }

  // At the end of a header block: an answer whose declared (unencoded) length is over the cap is
  // refused before its body comes; one within it gets its room at once.
  bool AcceptDeclaredLength() {
    HttpRequest& r = *owner;
    // HEAD answers, interim 1xx answers and unreadable status lines (0) bring no body to judge by
    // their declared length.
    if (noBody || answerStatus < 200) return true;
    // The body of a redirect that is followed is not delivered to OnWrite, so its length must not
    // end the transfer. Without a Location header there is nothing to follow, and the answer is
    // treated as a final one.
    const bool followed = r.mFollowRedirects && answerStatus >= 300 && answerStatus < 400 &&
                          r.GetResponseHeader("Location").has_value();
    if (followed) return true;
    if (r.GetResponseHeader("Content-Encoding").has_value()) return true;  // the cap counts decoded bytes
    const std::optional<std::uint64_t> declared = DeclaredLength(r.GetResponseHeader("Content-Length"));
    // Nothing declared is no reason to refuse: OnWrite still counts what really arrives.
    if (!declared) return true;
    if (*declared > limit) {
      tooLarge = true;
      return false;
    }
    // The check above bounds the number by `limit`, so the cast loses nothing and a server cannot
    // make the client reserve more than the cap.
    r.mResponse.reserve(static_cast<std::size_t>(*declared));
    return true;
  }

  // libcurl hands over one complete header line per call, including the status line and the blank
  // line that closes the block.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    HttpRequest& r = *t->owner;
    const size_t n = size * count;
    // Header bytes count as movement too, so a slow answer that is still sending headers is not
    // taken for a stalled one.
    t->moved += n;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (StartsWithNoCase(line, "HTTP/")) {
      // A new answer (after a redirect or an interim 100): only the last one's headers count.
      r.mStatusLine = std::string(line);
      r.mResponseHeaders.clear();
      t->answerStatus = StatusCodeOf(line);
    } else if (line.empty()) {
      if (!t->AcceptDeclaredLength()) return 0;  // ends the transfer with a write error
    } else if ((line.front() == ' ' || line.front() == '\t') && !r.mResponseHeaders.empty()) {
      // A line that begins with a blank continues the previous header: its trimmed text is joined
      // to that value with one space.
      std::string& value = r.mResponseHeaders.back().second;
      value += ' ';
      value += Trim(line);
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      // Repeated names stay separate entries in the order received; GetResponseHeader joins them.
      // A line without a colon, or starting with one, is dropped.
      r.mResponseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    }
    return n;
  }

  // libcurl reports a total of 0 while it does not know the size, so both fractions keep their
  // last value until a total is known. The return value must be 0, as another value could abort
  // the transfer.
  static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* t = static_cast<HttpTransfer*>(user);
    HttpRequest& r = *t->owner;
    if (ulTotal > 0)
      r.mUploadProgress = std::clamp(static_cast<float>(ulNow) / static_cast<float>(ulTotal), 0.0f, 1.0f);
    // A count of 0 is passed over, so the number from an earlier step is not wiped.
    if (ulNow > 0) {
      r.mUploadedBytes = static_cast<std::uint64_t>(ulNow);
      t->uploaded = r.mUploadedBytes;
    }
    if (dlTotal > 0) {
      r.mDownloadProgress = std::clamp(static_cast<float>(dlNow) / static_cast<float>(dlTotal), 0.0f, 1.0f);
      r.SetProgress(r.mDownloadProgress);
    }
    return 0;
  }
};

// ---------------------------------------------------------------------------------------------
// HttpForm, HttpMethod, HttpResult

HttpForm& HttpForm::AddField(std::string name, std::string_view value) {
  // Leaving the file name unset is what makes this a plain field: Send gives a part a file name
  // only when one is present.
  mSections.push_back(
      Section{std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), std::nullopt, {}});
  return *this;
}

HttpForm& HttpForm::AddFile(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string contentType) {
  mSections.push_back(Section{std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
  return *this;
}

// These names also go out on the wire, as Send passes them to libcurl as the request method, so
// they must stay the exact HTTP words.
const char* ToString(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    case HttpMethod::Head: return "HEAD";
  }
  return "GET";
}

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "InProgress";
}

// ---------------------------------------------------------------------------------------------
// HttpRequest

std::shared_ptr<HttpRequest> HttpRequest::Create(HttpMethod method, std::string url) {
  // Requests have to be owned by a shared_ptr, because AbortRequest calls shared_from_this on
  // them.
  return std::make_shared<HttpRequest>(Private{}, method, std::move(url));
}

HttpRequest::HttpRequest(Private, HttpMethod method, std::string url) : mMethod(method), mUrl(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

namespace {
// Returns true when the setter must leave without changing anything. The rule matters most for the
// body, which libcurl reads straight from the request's memory during the transfer.
bool RefuseChangeAfterSend(const HttpRequest& r) {
  if (!r.isSent()) return false;
  Log::Warning("HttpClient: the request to " + LoggableUrl(r.url()) + " is already sent; the change is ignored");
  return true;
}
}  // namespace

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (RefuseChangeAfterSend(*this)) return;
  name = Trim(name);
  // The value is checked before it is trimmed, so one that ends in a line break is refused and not
  // quietly repaired. The name was trimmed first, so blanks around it do no harm.
  if (!IsHeaderName(name) || !IsHeaderValue(value)) {
    // The value is never shown: it may be a token.
    Log::Warning("HttpClient: dropped the request header \"" + Printable(name) +
                 "\": its name or value would break the header block");
    return;
  }
  value = Trim(value);
  // Setting a header again replaces its value, whatever the case of the name, so the list holds at
  // most one entry per name and GetRequestHeader can stop at its first match.
  for (Header& h : mRequestHeaders) {
    if (EqualsIgnoreCase(h.first, name)) {
      h.second = std::string(value);
      return;
    }
  }
  mRequestHeaders.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> HttpRequest::GetRequestHeader(std::string_view name) const {
  for (const Header& h : mRequestHeaders)
    if (EqualsIgnoreCase(h.first, name)) return h.second;
  return std::nullopt;
}

// Body and form exclude each other: setting either one discards the other, and the last one set is
// sent.
void HttpRequest::SetBody(std::vector<std::uint8_t> body) {
  if (RefuseChangeAfterSend(*this)) return;
  mBody = std::move(body);
  mForm.reset();
}

void HttpRequest::SetBody(std::string_view body) { SetBody(std::vector<std::uint8_t>(body.begin(), body.end())); }

void HttpRequest::SetForm(HttpForm form) {
  if (RefuseChangeAfterSend(*this)) return;
  mForm = std::move(form);
  mBody.clear();
}

void HttpRequest::SetTimeout(int seconds) {
  if (RefuseChangeAfterSend(*this)) return;
  // Apart from the kNoTimeout marker, negative numbers become 0, for which Send takes the client's
  // default time-out.
  mTimeoutSeconds = seconds == kNoTimeout ? kNoTimeout : std::max(0, seconds);
}

void HttpRequest::SetFollowRedirects(bool follow, int maxRedirects) {
  if (RefuseChangeAfterSend(*this)) return;
  mFollowRedirects = follow;
  // libcurl reads -1 as no limit on redirects, so a negative number is raised to 0 and cannot lift
  // the limit.
  mMaxRedirects = std::max(0, maxRedirects);
}

void HttpRequest::SetCompletionCallback(CompletionCallback callback) {
  if (RefuseChangeAfterSend(*this)) return;
  mCallback = std::move(callback);
}

// Two headers of the same name with values "a" and "b" come back as "a, b". No match gives no
// value, which differs from a header present with an empty value.
std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
  std::optional<std::string> value;
  for (const Header& h : mResponseHeaders) {
    if (!EqualsIgnoreCase(h.first, name)) continue;
    if (value)
      *value += ", " + h.second;
    else
      value = h.second;
  }
  return value;
}

void HttpRequest::Abort() {
  // The client pointer is set by Send and cleared when the request is reported, aborted or its
  // client closes, so an abort outside that span does nothing.
  if (mClient != nullptr) mClient->AbortRequest(*this);
}

// ---------------------------------------------------------------------------------------------
// HttpClient

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  // Held by pointer because libcurl keeps each transfer's address, which must stay the same when
  // the vector grows.
  std::vector<std::unique_ptr<HttpTransfer>> active;
  // Over, waiting for Poll to report them.
  std::vector<std::shared_ptr<HttpRequest>> finished;
  // Set while Poll runs, so a nested call returns at once.
  bool polling = false;

  void Finish(HttpTransfer* transfer, CURLcode code);
  // A handle must leave the multi handle before it is cleaned up, and erasing the entry runs the
  // transfer's destructor, which cleans it up. `transfer` is dangling afterwards.
  void Release(HttpTransfer* transfer) {
    curl_multi_remove_handle(multi, transfer->easy);
    auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t.get() == transfer; });
    if (it != active.end()) active.erase(it);
  }
};

namespace {
// Stays null until Default is first called, which lets PollDefault tell that there is nothing to
// poll without creating a client.
std::atomic<HttpClient*> gDefault{nullptr};
}

HttpClient::HttpClient(HttpClientOptions options) : mOptions(std::move(options)), mImpl(std::make_unique<Impl>()) {
  GlobalInit();
  mImpl->multi = curl_multi_init();
  mImpl->share = curl_share_init();
  // Construction still succeeds; Send tests for the missing handle and refuses each request.
  if (mImpl->multi == nullptr) Log::Error("HttpClient: libcurl could not make a transfer set");
  // No lock functions are installed, so the share, and with it the client, must be used from one
  // thread at a time.
  if (mImpl->share != nullptr) curl_share_setopt(mImpl->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

// Ends every request still held, without running its callback. Those in transfer are marked as
// aborted, while those already over keep the outcome they had.
HttpClient::~HttpClient() {
  Impl& im = *mImpl;
  // Moved out first, so a change to the client's list during the loop cannot disturb the walk.
  auto active = std::move(im.active);
  for (auto& t : active) {
    curl_multi_remove_handle(im.multi, t->easy);
    HttpRequest& r = *t->owner;
    r.mResult = HttpResult::ConnectionError;
    r.mError = kAborted;
    r.mErrorDetail = "the client was closed";
    r.mCallback = nullptr;
    // Without this, a later Abort on the request would reach a client that no longer exists.
    r.mClient = nullptr;
    r.Complete();
  }
  // Destroys the easy handles before the multi and share handles below: libcurl will not release a
  // share that a handle still uses.
  active.clear();
  for (auto& r : im.finished) {
    r->mCallback = nullptr;
    r->mClient = nullptr;
    r->Complete();
  }
  im.finished.clear();
  if (im.multi != nullptr) curl_multi_cleanup(im.multi);
  if (im.share != nullptr) curl_share_cleanup(im.share);
}

HttpClient& HttpClient::Default() {
  static std::once_flag once;
  // Made once and never destroyed: requests may still be referenced while the process exits.
  std::call_once(once, [] { gDefault.store(new HttpClient()); });
  return *gDefault.load();
}

void HttpClient::PollDefault() {
  if (HttpClient* client = gDefault.load()) client->Poll();
}

// Takes the clock from the options, else the engine's, else the steady clock. Just the differences
// between readings matter, for deadlines and stalls, so the different starting points do no harm.
double HttpClient::Now() const {
  if (mOptions.clock) return mOptions.clock->Now();
  if (Engine* e = Engine::TryCurrent()) return e->GetClock().Now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Requests that are over but not yet taken up by Poll still count, so 0 does not come before their
// results are picked up.
std::size_t HttpClient::ActiveCount() const { return mImpl->active.size() + mImpl->finished.size(); }

void HttpClient::ClearCookies() {
  if (mImpl->share == nullptr) return;
  // The cookies sit in the share, which takes this command only through an easy handle attached to
  // it, so a short-lived one is made for the purpose.
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return;
  curl_easy_setopt(easy, CURLOPT_SHARE, mImpl->share);
  curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
  curl_easy_cleanup(easy);
}

// Checks the request, builds its transfer and registers it; network traffic waits for Poll.
// Refusals after the request is marked as sent are queued as well, so callers learn of them
// through the same callback and never from inside this call.
void HttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
  if (!request) {
    Log::Warning("HttpClient: Send was given no request");
    return;
  }
  HttpRequest& r = *request;
  if (r.mSent) {
    Log::Warning(std::string("HttpClient: a request can be sent only once (") + ToString(r.mMethod) + " " +
                 LoggableUrl(r.mUrl) + ")");
    return;
  }
  // Marked before the checks, so a refused request is spent too and cannot be sent again.
  r.mSent = true;
  // Poll skips queued requests whose client is not itself, so this must be set even for a request
  // that is about to be refused.
  r.mClient = this;

  auto refuse = [&](const char* error, std::string detail) {
    r.mResult = HttpResult::ConnectionError;
    r.mError = error;
    r.mErrorDetail = std::move(detail);
    mImpl->finished.push_back(request);
  };

  switch (CheckUrl(r.mUrl)) {
    case UrlCheck::Ok: break;
    case UrlCheck::Malformed:
      // An address that cannot be parsed cannot be split into parts fit for a log either, so only
      // its length is logged.
      Log::Warning("HttpClient: refused a request with a malformed address (" + std::to_string(r.mUrl.size()) +
                   " characters)");
      return refuse("Malformed URL", "the address could not be read");
    case UrlCheck::Unsupported:
      Log::Warning("HttpClient: refused a request to " + LoggableUrl(r.mUrl) + ": only http and https are served");
      return refuse("Unsupported protocol", "only http and https are served");
  }

  auto transfer = std::make_unique<HttpTransfer>();
  HttpTransfer& t = *transfer;
  t.owner = request;
  t.limit = mOptions.maxResponseBytes;
  t.easy = curl_easy_init();
  // Leaving through refuse destroys the half-built transfer, and its destructor frees whatever was
  // already made.
  if (t.easy == nullptr || mImpl->multi == nullptr) {
    Log::Error("HttpClient: libcurl could not make a transfer");
    return refuse("Failed to start the request", "libcurl could not make a transfer");
  }
  CURL* easy = t.easy;
  // Lets Poll get from the easy handle libcurl reports back to the transfer that owns it.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_URL, r.mUrl.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // An https request may be redirected only to https: a downgrade would expose what it carries.
  const bool secure = StartsWithNoCase(r.mUrl, "https:");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  // Keeps libcurl from using signals for its time-outs, which would be unsafe in a process with
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);

  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host being contacted; the line above demands that a
  // trusted authority vouches for it.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Sets the lowest version accepted; newer ones may still be negotiated.
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(easy, CURLOPT_SSL_CIPHER_LIST, kTls12Ciphers);
  if (mOptions.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mOptions.connectTimeoutSeconds));
  if (!mOptions.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, mOptions.caFile.c_str());

  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.mFollowRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(r.mMaxRedirects));

  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  // Progress reports are off by default in libcurl, and OnProgress would not be called without
  // this line.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);

  if (mImpl->share != nullptr) curl_easy_setopt(easy, CURLOPT_SHARE, mImpl->share);
  if (mOptions.cookies) curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");  // cookies in memory only
  // libcurl then decodes compressed answers itself, so OnWrite counts and stores decoded bytes.
  if (mOptions.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

  // Method and body.
  const bool hasForm = r.mForm && !r.mForm->empty();
  const bool hasBody = !r.mBody.empty();
  if (hasForm && r.mMethod == HttpMethod::Head) {
    Log::Warning("HttpClient: a HEAD request to " + LoggableUrl(r.mUrl) + " carries no form; the form is left out");
  }
  if (r.mMethod == HttpMethod::Head) {
    t.noBody = true;
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (hasForm) {
    t.mime = curl_mime_init(easy);
    for (const HttpForm::Section& s : r.mForm->sections()) {
      curl_mimepart* part = curl_mime_addpart(t.mime);
      curl_mime_name(part, s.name.c_str());
      // Takes an explicit length and copies the data, so a file may contain NUL bytes.
      curl_mime_data(part, reinterpret_cast<const char*>(s.data.data()), s.data.size());
      if (s.fileName) curl_mime_filename(part, s.fileName->c_str());
      if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
    // A form makes libcurl send a POST, so another method has to be put in by name.
    if (r.mMethod != HttpMethod::Post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, ToString(r.mMethod));
  } else if (r.mMethod == HttpMethod::Post || r.mMethod == HttpMethod::Put || hasBody) {
    static const char kEmpty[] = "";
    // libcurl keeps this pointer without copying the body, so the bytes must stay in place until
    // the transfer ends. An empty body still gets a non-null pointer, since null would make
    // libcurl ask a read callback for data.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, hasBody ? reinterpret_cast<const char*>(r.mBody.data()) : kEmpty);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.mBody.size()));
    // A GET or DELETE that carries a body comes through here as well and keeps its own method
    // name.
    if (r.mMethod != HttpMethod::Post) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, ToString(r.mMethod));
  } else if (r.mMethod == HttpMethod::Delete) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }

  // Headers. "Expect:" keeps libcurl from waiting for a "100 Continue" before larger bodies.
  bool hasContentType = false;
  bool hasExpect = false;
  for (const HttpRequest::Header& h : r.mRequestHeaders) {
    if (EqualsIgnoreCase(h.first, "Content-Type")) {
      // A type set by the caller would lack the boundary libcurl picks for the form, and the
      // server could not split the parts.
      if (hasForm) continue;  // the form's own type carries the boundary
      hasContentType = true;
    }
    if (EqualsIgnoreCase(h.first, "Expect")) hasExpect = true;
    // "Name;" is libcurl's way of sending a header with an empty value.
    const std::string line = h.second.empty() ? h.first + ";" : h.first + ": " + h.second;
    t.headers = curl_slist_append(t.headers, line.c_str());
  }
  // Without a type of its own, a raw body would go out under libcurl's default for posts, the
  // URL-encoded form type.
  if (hasBody && !hasForm && !hasContentType && r.mMethod != HttpMethod::Head)
    t.headers = curl_slist_append(t.headers, "Content-Type: application/octet-stream");
  if (!hasExpect) t.headers = curl_slist_append(t.headers, "Expect:");
  // libcurl uses the list without copying it, so the transfer owns it and frees it after the
  // handle.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

  const double now = Now();
  // With a client default of 30, a request set to 5 gets 5, one left at 0 gets 30, and one set to
  // kNoTimeout gets 0, which sets no deadline.
  t.timeoutSeconds = r.mTimeoutSeconds > 0   ? r.mTimeoutSeconds
                     : r.mTimeoutSeconds == 0 ? std::max(0, mOptions.defaultTimeoutSeconds)
                                              : 0;
  // A request with its own time-out, or with none by choice, is exempt from the stall check in
  // Poll.
  t.stallBound = r.mTimeoutSeconds == 0;
  if (t.timeoutSeconds > 0) t.deadline = now + t.timeoutSeconds;
  // Starting the count here means that time spent connecting counts towards a stall.
  t.lastMoveAt = now;

  const CURLMcode added = curl_multi_add_handle(mImpl->multi, easy);
  if (added != CURLM_OK) {
    Log::Error(std::string("HttpClient: could not start the request: ") + curl_multi_strerror(added));
    return refuse("Failed to start the request", curl_multi_strerror(added));
  }
  mImpl->active.push_back(std::move(transfer));
}

namespace {
// Whether an https request stopped at a redirect to plain http (every hop before it was https:
// nothing else may be followed from there).
bool DowngradeRefused(const std::string& url, CURL* easy) {
  // Looks at both the address last used and the one the answer pointed to, as either may hold the
  // refused http target. The strings belong to the handle, so this must run before Release.
  if (!StartsWithNoCase(url, "https:")) return false;
  char* effective = nullptr;
  char* next = nullptr;
  curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
  return (effective != nullptr && StartsWithNoCase(effective, "http:")) ||
         (next != nullptr && StartsWithNoCase(next, "http:"));
}
}  // namespace

void HttpClient::Impl::Finish(HttpTransfer* transfer, CURLcode code) {
  // Release destroys the transfer along with its reference to the request, which might be the last
  // one.
  std::shared_ptr<HttpRequest> keep = transfer->owner;
  HttpRequest& r = *keep;
  long status = 0;
  // Stays 0 when no answer came at all. It is recorded for failures too, so a request can hold
  // status 200 and still have failed, for example on size.
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  r.mResponseCode = status;
  char* effective = nullptr;
  if (curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr)
    r.mEffectiveUrl = effective;

  bool answered = false;
  if (code == CURLE_OK) {
    answered = true;
    // A redirect that was not followed, such as a 302, counts as Success; a 404 is a ProtocolError
    // but keeps its body, because an answer did arrive.
    if (status >= 400) {
      r.mResult = HttpResult::ProtocolError;
      r.mError = StatusText(r.mStatusLine, status);
    } else {
      r.mResult = HttpResult::Success;
    }
  } else if (code == CURLE_WRITE_ERROR && transfer->tooLarge) {
    // The write error alone would fall into the connection errors below; the flag set by the size
    // checks moves it here.
    r.mResult = HttpResult::DataProcessingError;
    r.mError = "Response too large";
    r.mErrorDetail = "the answer is larger than " + std::to_string(transfer->limit) + " bytes";
  } else if (code == CURLE_BAD_CONTENT_ENCODING) {
    r.mResult = HttpResult::DataProcessingError;
    r.mError = "Failed to decode the response";
    r.mErrorDetail = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL && DowngradeRefused(r.mUrl, transfer->easy)) {
    r.mResult = HttpResult::ConnectionError;
    r.mError = "Redirect from https to http refused";
    r.mErrorDetail = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
    Log::Warning("HttpClient: refused to follow " + LoggableUrl(r.mUrl) + " to plain http");
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    r.mResult = HttpResult::ProtocolError;
    r.mError = "Redirect limit exceeded";
    r.mErrorDetail = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
  } else {
    r.mResult = HttpResult::ConnectionError;
    r.mError = ConnectionErrorText(code);
    r.mErrorDetail = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
  }
  if (answered) {
    // Set outright, since an answer of unknown length never moved its progress fraction.
    r.mUploadProgress = 1.0f;
    r.mDownloadProgress = 1.0f;
  } else {
    // A failed transfer keeps no partial body (nor the memory it took).
    std::vector<std::uint8_t>().swap(r.mResponse);
  }
  Release(transfer);  // destroys the transfer
  // Only queued here; the callback runs later in Poll, when no transfer is being worked on.
  finished.push_back(std::move(keep));
}

// Steps the transfers, collects those that ended, times out the late ones, then reports. It must
// be called regularly, as nothing moves between calls.
void HttpClient::Poll() {
  Impl& im = *mImpl;
  if (im.polling) return;  // a completion callback polled again
  im.polling = true;
  // Clears the flag on every way out, including an exception, so one failure cannot block later
  // polls.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{im.polling};

  if (!im.active.empty()) {
    int running = 0;
    const CURLMcode mc = curl_multi_perform(im.multi, &running);
    if (mc != CURLM_OK) Log::Error(std::string("HttpClient: transfer step failed: ") + curl_multi_strerror(mc));
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(im.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // The handle and code are copied out first: the message is no longer valid once Finish has
      // removed the handle.
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;
      HttpTransfer* transfer = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
      if (transfer != nullptr) im.Finish(transfer, code);
    }
    // Time-outs, on the client's clock: the whole request, and a transfer on which nothing moves.
    const double now = Now();
    const int stall = mOptions.stallTimeoutSeconds;
    // Collected first and finished after the loop, because Finish erases from the list being
    // walked.
    std::vector<HttpTransfer*> late;
    for (const auto& t : im.active) {
      const std::uint64_t moved = t->moved + t->uploaded;
      // Tests for a difference and not for growth, since the upload count is overwritten with each
      // report and could go down.
      if (moved != t->movedSeen) {
        t->movedSeen = moved;
        t->lastMoveAt = now;
      }
      if (t->deadline >= 0.0 && now >= t->deadline) {
        // Finish takes its error detail from this buffer, so the message written here reaches the
        // request.
        std::snprintf(t->errorBuffer, sizeof t->errorBuffer, "no complete answer within %d seconds",
                      t->timeoutSeconds);
        late.push_back(t.get());
      } else if (stall > 0 && t->stallBound && now - t->lastMoveAt >= stall) {
        std::snprintf(t->errorBuffer, sizeof t->errorBuffer, "no data moved for %d seconds", stall);
        late.push_back(t.get());
      }
    }
    // Uses libcurl's own time-out code, so these end with the same "Request timeout" error as a
    // time-out noticed by libcurl.
    for (HttpTransfer* t : late) im.Finish(t, CURLE_OPERATION_TIMEDOUT);
  }

  std::vector<std::shared_ptr<HttpRequest>> ready;
  // Taking the whole queue lets callbacks send new requests freely: one that is refused at once
  // waits for the next Poll and does not disturb this loop.
  ready.swap(im.finished);
  for (const auto& request : ready) {
    HttpRequest& r = *request;
    if (r.mClient != this) continue;  // aborted by an earlier callback
    // Cleared before the callback runs, so an Abort from inside it has no effect on a request
    // already reported.
    r.mClient = nullptr;
    r.Complete();
    // Moved out of the request so that it is destroyed after this one call. A callback that
    // captured its own request would otherwise keep it alive for good.
    HttpRequest::CompletionCallback callback = std::move(r.mCallback);
    r.mCallback = nullptr;
    if (!callback) continue;
    // An exception is logged and stops here, so the remaining requests are still reported.
    try {
      callback(r);
    } catch (const std::exception& e) {
      Log::Error(std::string("HttpClient: a completion callback failed: ") + e.what());
    } catch (...) {
      Log::Error("HttpClient: a completion callback failed");
    }
  }
}

void HttpClient::AbortRequest(HttpRequest& request) {
  Impl& im = *mImpl;
  // Releasing the transfer or dropping the queue entry below could remove the last reference while
  // the request is still in use here.
  std::shared_ptr<HttpRequest> keep = request.shared_from_this();
  auto it = std::find_if(im.active.begin(), im.active.end(), [&](const auto& t) { return t->owner.get() == &request; });
  if (it != im.active.end()) {
    // Takes the transfer out of libcurl and destroys it, so no more data reaches the request.
    im.Release(it->get());
    request.mResult = HttpResult::ConnectionError;
    request.mError = kAborted;
    request.mErrorDetail = "aborted by the caller";
  } else {
    // Over but not reported yet: it keeps its outcome and goes unreported.
    auto f = std::find(im.finished.begin(), im.finished.end(), keep);
    if (f != im.finished.end()) im.finished.erase(f);
  }
  request.mCallback = nullptr;
  // Poll may already have taken this request into the batch it is reporting, where neither list
  // shows it; the cleared pointer makes that loop pass over it.
  request.mClient = nullptr;
  request.Complete();
}

}  // namespace engine
