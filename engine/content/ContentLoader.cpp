/*
 * Turns an address into a ContentRequest that completes on the main thread. Start tries the
 * sources in order: stored version, file, HTTP, and failing those an error. Reading, hashing and
 * unpacking run as jobs on one worker thread, and the resulting Outcome goes through Deliver into
 * gFinished. FrameHook, which HookedEngine registers with the current engine, takes that queue
 * once a frame, writes each Outcome into its request and completes it. gFinished is shared between
 * threads under its mutex, while gMain and the cache slot have no lock and belong to the main
 * thread.
 */
#include "engine/content/ContentLoader.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <openssl/crypto.h>

#include "engine/content/BundleArchive.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The content worker: runs jobs in order on its own thread; their results wait in `done` until the
// frame hook of the engine that asked for them takes them on the main thread.
class Worker {
public:
  // OpenSSL is set up before the thread starts, so that its clean-up at exit comes after this
  // worker has been joined and the thread's own OpenSSL state has been freed.
  Worker() : mOpenSsl(OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr)), mThread([this] { Run(); }) {}
  // Jobs still queued at this point are run before the join returns, because Run leaves only once
  // mJobs is empty.
  ~Worker() {
    {
      std::lock_guard lock(mMutex);
      mStop = true;
    }
    mWake.notify_all();
    mThread.join();
  }

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mMutex);
      mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
  }
  void WaitIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return mJobs.empty() && !mBusy; });
  }

private:
  void Run() {
    std::unique_lock lock(mMutex);
    while (true) {
      mWake.wait(lock, [this] { return mStop || !mJobs.empty(); });
      if (mJobs.empty()) {  // stopping with nothing left
        OPENSSL_thread_stop();
        return;
      }
      std::function<void()> job = std::move(mJobs.front());
      mJobs.pop_front();
      mBusy = true;
      lock.unlock();
      try {
        job();
      } catch (const std::exception& e) {
        Log::Exception(std::string("Content worker: ") + e.what());
      }
      lock.lock();
      if (mJobs.empty()) {
        // The thread's own OpenSSL state goes at each idle spell, so that none is left at exit.
        lock.unlock();
        OPENSSL_thread_stop();
        lock.lock();
      }
      // mBusy stays true through the clean-up, so WaitIdle cannot return in the middle of it. The
      // lock was free meanwhile and a job may have been posted, hence the second look at mJobs
      // before waking the waiters.
      mBusy = false;
      if (mJobs.empty()) mIdle.notify_all();
    }
  }

  std::mutex mMutex;
  std::condition_variable mWake, mIdle;
  std::deque<std::function<void()>> mJobs;
  bool mBusy = false;
  bool mStop = false;
  int mOpenSsl;
  // Declared last: the thread enters Run as soon as it is constructed and uses the members above,
  // which must exist by then.
  std::thread mThread;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

struct Outcome {
  HttpResult result = HttpResult::Success;
  std::string error;
  std::vector<uint8_t> data;
  std::shared_ptr<ContentBundle> bundle;
  bool fromCache = false;
};

// What finished and waits for the main thread, by the engine that asked for it.
struct Finished {
  Engine* engine;
  std::function<void()> deliver;
};
std::mutex gFinishedMutex;
std::vector<Finished> gFinished;

void Finish(Engine* engine, std::function<void()> deliver) {
  std::lock_guard lock(gFinishedMutex);
  gFinished.push_back({engine, std::move(deliver)});
}

// Main thread only.
struct MainState {
  std::weak_ptr<int> hookAlive;  // expires with the engine that runs the hook
  std::vector<std::shared_ptr<ContentRequest>> transfers;
  std::vector<Finished> taking;  // reused each frame
};
MainState gMain;

void TrackTransfer(ContentRequest& request);
void ApplyOutcome(ContentRequest& request, Outcome& outcome);

void FrameHook() {
  for (size_t i = 0; i < gMain.transfers.size();) {
    ContentRequest& request = *gMain.transfers[i];
    if (request.isDone()) {
      gMain.transfers.erase(gMain.transfers.begin() + std::ptrdiff_t(i));
      continue;
    }
    TrackTransfer(request);
    ++i;
  }
  {
    std::lock_guard lock(gFinishedMutex);
    if (gFinished.empty()) return;
    // `taking` was left empty by the last frame, so the swap empties the queue and keeps both
    // vectors' memory. Deliveries then run without the mutex: completing a request may start
    // another, whose Finish would otherwise lock it a second time.
    gMain.taking.swap(gFinished);
  }
  Engine* current = Engine::TryCurrent();
  // Results asked for under another engine are dropped here without completing their requests.
  for (Finished& item : gMain.taking)
    if (item.engine == current) item.deliver();
  gMain.taking.clear();
}

Engine* HookedEngine() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  // Once this function has returned, only the hook's lambda owns the token, so the weak pointer
  // expires when the engine drops its hooks and the next request registers again. Without the test
  // each request would add a further hook. Transfers of the former engine are no longer followed.
  if (gMain.hookAlive.expired()) {
    auto alive = std::make_shared<int>(0);
    gMain.hookAlive = alive;
    gMain.transfers.clear();
    engine->AddFrameHook([alive] { FrameHook(); });
  }
  return engine;
}

void Deliver(Engine* engine, const std::shared_ptr<ContentRequest>& request, Outcome outcome,
             void (*apply)(ContentRequest&, Outcome&)) {
  // The queued lambda keeps the request alive even if its caller let go of it. The fields are
  // written before Complete, so whoever waits on the request finds the result in place.
  Finish(engine, [request, apply, outcome = std::move(outcome)]() mutable {
    apply(*request, outcome);
    request->Complete();
  });
}

// Worker: checks the bytes of a bundle against its version and unpacks them.
Outcome UnpackChecked(const std::string& bundle, std::vector<uint8_t> bytes, const std::optional<BundleVersion>& version,
                      DownloadCache* storeIn) {
  Outcome outcome;
  // Without a hash nothing is checked, not even the size. The cheap size test comes first: with a
  // size of 1000, 990 bytes fail as "size mismatch: 990 bytes, 1000 expected" and are not hashed.
  if (version && !version->hash.empty()) {
    if (version->size != 0 && bytes.size() != version->size) {
      outcome.result = HttpResult::DataProcessingError;
      outcome.error = "size mismatch: " + std::to_string(bytes.size()) + " bytes, " + std::to_string(version->size) +
                      " expected";
      return outcome;
    }
    // Only the expected side is lower-cased, so this relies on Sha256Hex giving lower-case digits.
    if (Sha256Hex(bytes) != NormalHash(version->hash)) {
      outcome.result = HttpResult::DataProcessingError;
      outcome.error = "hash mismatch: the bytes do not match " + version->hash;
      return outcome;
    }
  }
  std::string error;
  // Unpacked before storing, so that bytes which match their hash but are no bundle do not reach
  // the cache. Whether Store succeeds makes no difference to the request.
  outcome.bundle = UnpackBundle(bundle, bytes, error);
  if (!outcome.bundle) {
    outcome.result = HttpResult::DataProcessingError;
    outcome.error = error;
    return outcome;
  }
  // A size of 0 is an unknown size (as in the check above), not an expected empty file.
  if (storeIn && version && !version->hash.empty())
    storeIn->Store(bundle, version->hash, bytes,
                   version->size != 0 ? std::optional<uint64_t>(version->size) : std::nullopt);
  outcome.data = std::move(bytes);
  return outcome;
}

// Jobs hold their own shared pointer, so a cache replaced here because the data folder changed
// lives on until they finish.
std::shared_ptr<DownloadCache>& CacheSlot() {
  static std::shared_ptr<DownloadCache> cache;
  const auto folder = Application::PersistentDataPath() / "ContentCache";
  if (!cache || cache->Folder() != folder) cache = std::make_shared<DownloadCache>(folder);
  return cache;
}

bool IsHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

struct ContentRequestWriter {
  static void Apply(ContentRequest& request, Outcome& outcome) {
    request.mResult = outcome.result;
    if (outcome.result != HttpResult::Success) request.mError = outcome.error;
    // Taken before the move empties `data`; a failed request ends at 0 here, whatever Track had
    // shown.
    request.mDownloaded = outcome.data.size();
    request.mData = std::move(outcome.data);
    request.mBundle = std::move(outcome.bundle);
    request.mFromCache = outcome.fromCache;
    // The request owns the transfer and the transfer's completion callback holds the request;
    // letting go here breaks that circle.
    request.mHttp.reset();
  }
  // Follows a running transfer's progress (once a frame).
  static void Track(ContentRequest& request) {
    if (!request.mHttp) return;
    // Scaled so that a finished transfer, 1.0, shows as 0.99 while its bytes still wait to be
    // checked and unpacked; half way shows as 0.495.
    request.SetProgress(request.mHttp->downloadProgress() * 0.99f);
    request.mDownloaded = request.mHttp->downloadedBytes();
  }
  static void SetTransfer(ContentRequest& request, std::shared_ptr<HttpRequest> http) { request.mHttp = std::move(http); }
  static void Start(const std::shared_ptr<ContentRequest>& request, const std::string& bundle,
                    std::optional<BundleVersion> version, bool isBundle, int timeoutSeconds);
};

namespace {
void ApplyOutcome(ContentRequest& request, Outcome& outcome) { ContentRequestWriter::Apply(request, outcome); }
void TrackTransfer(ContentRequest& request) { ContentRequestWriter::Track(request); }
}  // namespace

std::optional<std::filesystem::path> ContentLoader::FilePath(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return std::filesystem::path(url.substr(7));
  if (!url.empty() && url.front() == '/') return std::filesystem::path(url);
  return std::nullopt;
}

void ContentRequestWriter::Start(const std::shared_ptr<ContentRequest>& request, const std::string& bundle,
                                  std::optional<BundleVersion> version, bool isBundle, int timeoutSeconds) {
  Engine* engine = HookedEngine();
  const std::string& url = request->url();
  std::shared_ptr<DownloadCache> cache = CacheSlot();

  // The cache comes before any look at the address, so a stored version is served whatever the URL
  // is. This test sees only that the file exists; Read checks the hash on the worker. If Read
  // gives nothing, the request ends as a connection error without turning to the URL.
  if (isBundle && version && !version->hash.empty() && cache->IsVersionCached(bundle, version->hash)) {
    TheWorker().Post([engine, request, bundle, version, cache] {
      Outcome outcome;
      if (auto bytes = cache->Read(bundle, version->hash)) {
        outcome = UnpackChecked(bundle, std::move(*bytes), version, nullptr);
        // Set after the assignment above, which replaces the whole Outcome.
        outcome.fromCache = true;
      } else {
        outcome.result = HttpResult::ConnectionError;
        outcome.error = "the cached bundle could not be read";
      }
      Deliver(engine, request, std::move(outcome), ApplyOutcome);
    });
    return;
  }
  if (auto path = ContentLoader::FilePath(url)) {
    TheWorker().Post([engine, request, bundle, version, isBundle, path = *path] {
      Outcome outcome;
      auto bytes = ReadFileBytes(path);
      if (!bytes) {
        outcome.result = HttpResult::ConnectionError;
        outcome.error = "Cannot read file " + path.string();
      } else if (isBundle) {
        outcome = UnpackChecked(bundle, std::move(*bytes), version, nullptr);
      } else {
        outcome.data = std::move(*bytes);
      }
      Deliver(engine, request, std::move(outcome), ApplyOutcome);
    });
    return;
  }
  if (!IsHttp(url)) {
    Outcome outcome;
    outcome.result = HttpResult::ConnectionError;
    outcome.error = "Unsupported address " + url.substr(0, 200);
    Deliver(engine, request, std::move(outcome), ApplyOutcome);
    return;
  }
  auto http = HttpRequest::Create(HttpMethod::Get, url);
  if (timeoutSeconds > 0) http->SetTimeout(timeoutSeconds);
  // The callback only copies the bytes and posts a job, so hashing and unpacking do not hold up
  // the thread it is called on.
  http->SetCompletionCallback([engine, request, bundle, version, isBundle, cache](HttpRequest& done) {
    if (done.result() != HttpResult::Success) {
      Outcome outcome;
      outcome.result = done.result();
      outcome.error = done.error().value_or("request failed");
      Deliver(engine, request, std::move(outcome), ApplyOutcome);
      return;
    }
    std::vector<uint8_t> bytes = done.data();
    TheWorker().Post([engine, request, bundle, version, isBundle, cache, bytes = std::move(bytes)]() mutable {
      Outcome outcome;
      if (isBundle) outcome = UnpackChecked(bundle, std::move(bytes), version, cache.get());
      else outcome.data = std::move(bytes);
      Deliver(engine, request, std::move(outcome), ApplyOutcome);
    });
  });
  SetTransfer(*request, http);
  gMain.transfers.push_back(request);
  HttpClient::Default().Send(http);
}

std::shared_ptr<ContentRequest> ContentLoader::Get(const std::string& url, int timeoutSeconds) {
  auto request = std::make_shared<ContentRequest>(url);
  ContentRequestWriter::Start(request, {}, std::nullopt, false, timeoutSeconds);
  return request;
}

std::shared_ptr<ContentRequest> ContentLoader::GetBundle(const std::string& url, const std::string& bundle,
                                                         std::optional<BundleVersion> version, int timeoutSeconds) {
  auto request = std::make_shared<ContentRequest>(url);
  ContentRequestWriter::Start(request, bundle, std::move(version), true, timeoutSeconds);
  return request;
}

// The reference holds only while the data folder stays the same; fetch it anew rather than keeping
// it.
DownloadCache& ContentLoader::Cache() { return *CacheSlot(); }

// Counts posted jobs only: an HTTP transfer under way has no job yet, so this can return before
// its bytes arrive.
void ContentLoader::WaitIdle() { TheWorker().WaitIdle(); }

}  // namespace engine
