#pragma once
// One reader for every source of content: a file ("file://" + path, as the shipped folder and the
// stored copies are addressed) and HTTP(S) through the engine's HTTP client. Reading files,
// checking hashes and unpacking bundles run on one content worker thread; a request always
// completes on the main thread, in the frame hooks of a later frame than the one that started it,
// so a load never blocks the frame.
//
//   auto request = engine::ContentLoader::GetBundle(url, "card.hd", engine::BundleVersion{hash, size});
//   co_await engine::WaitFor(request);
//   if (request->result() == engine::HttpResult::Success) use(request->bundle());
//
// A bundle request with a version is served from the download cache when that version is stored
// there. Otherwise its bytes must match the version's hash and size, or the request fails as a
// data-processing error ("hash mismatch", "size mismatch") and nothing is stored; bytes that came
// over HTTP and match are stored in the cache. Bytes that are no bundle fail the same way.
//
// Requests are made and read on the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentObject.h"
#include "engine/content/DownloadCache.h"
#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"

namespace engine {

struct ContentRequestWriter;

struct BundleVersion {
  std::string hash;
  uint64_t size = 0;
};

class ContentRequest final : public AsyncOperation {
public:
  explicit ContentRequest(std::string url) : mUrl(std::move(url)) {}

  const std::string& url() const { return mUrl; }
  HttpResult result() const { return mResult; }
  bool isNetworkError() const { return mResult == HttpResult::ConnectionError; }
  bool isHttpError() const { return mResult == HttpResult::ProtocolError; }
  bool succeeded() const { return mResult == HttpResult::Success; }
  const std::optional<std::string>& error() const { return mError; }
  const std::vector<uint8_t>& data() const { return mData; }
  std::string text() const { return std::string(mData.begin(), mData.end()); }
  uint64_t downloadedBytes() const { return mDownloaded; }
  // The unpacked bundle of a bundle request that succeeded.
  const std::shared_ptr<ContentBundle>& bundle() const { return mBundle; }
  // Whether a bundle request was served from the download cache.
  bool fromCache() const { return mFromCache; }

private:
  friend struct ContentRequestWriter;
  std::string mUrl;
  HttpResult mResult = HttpResult::InProgress;
  std::optional<std::string> mError;
  std::vector<uint8_t> mData;
  uint64_t mDownloaded = 0;
  std::shared_ptr<ContentBundle> mBundle;
  bool mFromCache = false;
  std::shared_ptr<HttpRequest> mHttp;  // while an HTTP transfer runs
};

class ContentLoader {
public:
  // The whole file or answer.
  static std::shared_ptr<ContentRequest> Get(const std::string& url, int timeoutSeconds = 0);
  // One content bundle named `bundle` (its name in the cache and in log lines).
  static std::shared_ptr<ContentRequest> GetBundle(const std::string& url, const std::string& bundle,
                                                   std::optional<BundleVersion> version, int timeoutSeconds = 0);

  // The cache in the persistent data folder's "ContentCache" (made on first use, and anew when
  // the data folder changes).
  static DownloadCache& Cache();
  // The path a "file://" address names; none for other addresses.
  static std::optional<std::filesystem::path> FilePath(const std::string& url);

  // Tests and benchmarks: blocks until the worker has nothing left to do (its results are then
  // waiting for the next frame).
  static void WaitIdle();
};

}  // namespace engine
