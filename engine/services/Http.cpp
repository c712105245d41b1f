/*
 * Runs HTTP GETs on a background thread and hands results back on the thread that pumps. Get keeps
 * the callback in a main-thread map under a fresh id and queues only the id, address and timeout.
 * The worker turns these into libcurl transfers, and Publish puts each result in a locked list
 * that Pump swaps out and matches to callbacks by id, so no callback runs on the worker. One mutex
 * guards both queues, and Stop must join the thread before the transfer set is freed.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr long DEFAULT_TIMEOUT_MS = 30000;
constexpr long MAX_TIMEOUT_MS = 600000;
// Upper bound on one sleep of the worker loop; curl_multi_wakeup ends a sleep early, so new
// requests and Stop do not wait this long.
constexpr int IDLE_POLL_MS = 1000;

struct Request {
    std::uint64_t id;
    std::string url;
    long timeoutMs;
};

struct Finished {
    std::uint64_t id;
    HttpResult result;
};

// One transfer in flight; lives on the worker thread only.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    std::string body;
    bool isTooBig = false;
    // libcurl writes here through CURLOPT_ERRORBUFFER, so a Transfer must keep its address until
    // its easy handle is cleaned up; the active list therefore holds pointers.
    char errorText[CURL_ERROR_SIZE] = {};
};

// Returning anything but the byte count makes libcurl abort. The body never exceeds the limit, so
// the subtraction cannot wrap: with 4194304 allowed and 4194000 held, 304 more bytes fit and 305
// abort.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (bytes > Http::MAX_BODY_BYTES - t->body.size()) {
        t->isTooBig = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

// NaN, zero, negative and infinite values take the default. Rounding up keeps a tiny timeout from
// becoming 0, which libcurl reads as no timeout: 0.0004 s gives 1 ms, while 1000 s is cut to
// 600000 ms.
long TimeoutMs(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return DEFAULT_TIMEOUT_MS;
    const double ms = std::ceil(static_cast<double>(seconds) * 1000.0);
    return ms > MAX_TIMEOUT_MS ? MAX_TIMEOUT_MS : static_cast<long>(ms);
}

class Worker {
public:
    ~Worker() {
        // The join has to come before the global cleanup, since the worker may still be inside
        // libcurl.
        Stop();
        if (isCurlReady) curl_global_cleanup();
    }

    void Get(std::string url, float timeoutSeconds, Http::Callback cb) {
        const std::uint64_t id = nextId++;
        callbacks.emplace(id, std::move(cb));
        if (!EnsureRunning()) {
            // Still answered through Pump, like every other outcome.
            Publish(id, HttpResult{false, 0, {}, "the network worker could not start"});
            return;
        }
        {
            std::lock_guard lock(mutex);
            incoming.push_back({id, std::move(url), TimeoutMs(timeoutSeconds)});
        }
        curl_multi_wakeup(multi);
    }

    int Pump() {
        // The atomic flag spares the lock when nothing is waiting, and isPumping makes a Pump
        // called from inside a callback return 0 instead of disturbing the list being walked.
        if (!hasFinished.load(std::memory_order_acquire) || isPumping) return 0;
        isPumping = true;
        delivering.clear();
        {
            std::lock_guard lock(mutex);
            delivering.swap(finished);
            // Cleared under the lock, so it cannot wipe out the flag of a result published just
            // after the swap.
            hasFinished.store(false, std::memory_order_relaxed);
        }
        const std::uint64_t startGeneration = generation;
        int ran = 0;
        for (Finished& f : delivering) {
            auto it = callbacks.find(f.id);
            if (it == callbacks.end()) continue;
            // Taken out of the map before the call, because the callback may call Get or Stop,
            // which change the map.
            Http::Callback cb = std::move(it->second);
            callbacks.erase(it);
            if (cb) {
                cb(std::move(f.result));
                ++ran;
            }
            if (generation != startGeneration) break;  // a callback shut the worker down
        }
        delivering.clear();
        isPumping = false;
        return ran;
    }

    // A later Get starts a new worker; nextId keeps counting across the restart, so old ids are
    // not reused.
    void Stop() {
        if (thread.joinable()) {
            isStopping.store(true);
            curl_multi_wakeup(multi);
            thread.join();
            // Reset so that the next worker thread does not leave its loop at once.
            isStopping.store(false);
        }
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        {
            std::lock_guard lock(mutex);
            incoming.clear();
            finished.clear();
            hasFinished.store(false);
        }
        callbacks.clear();
        // Tells a Pump further up the call stack that the rest of its batch has lost its
        // callbacks.
        ++generation;
    }

private:
    // A joinable thread implies a live transfer set, so the set is created first and freed again
    // if the thread cannot start.
    bool EnsureRunning() {
        if (thread.joinable()) return true;
        if (!isCurlReady) {
            if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                Log::Warning("http: the transfer library failed to start");
                return false;
            }
            isCurlReady = true;
        }
        multi = curl_multi_init();
        if (!multi) {
            Log::Warning("http: cannot create a transfer set");
            return false;
        }
        try {
            thread = std::thread([this] { Run(); });
        } catch (const std::system_error& e) {
            Log::Warning(std::string("http: cannot start the worker thread: ") + e.what());
            curl_multi_cleanup(multi);
            multi = nullptr;
            return false;
        }
        return true;
    }

    // --- worker thread ---

    void Run() {
        std::vector<Request> taken;
        std::vector<std::unique_ptr<Transfer>> active;
        while (!isStopping.load()) {
            {
                std::lock_guard lock(mutex);
                taken.swap(incoming);
            }
            // Done outside the lock, so setting up transfers does not hold up Get.
            for (Request& r : taken) Start(r, active);
            taken.clear();

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                char* owner = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
                auto* t = reinterpret_cast<Transfer*>(owner);
                // The message is invalid once its handle is removed, so the result code is read
                // before that.
                Finish(*t, msg->data.result);
                curl_multi_remove_handle(multi, t->easy);
                curl_easy_cleanup(t->easy);
                for (size_t i = 0; i < active.size(); ++i) {
                    if (active[i].get() == t) {
                        // Order does not matter, so the last entry fills the gap. This destroys
                        // the Transfer, which the handle points into, so the handle had to go
                        // first.
                        active[i] = std::move(active.back());
                        active.pop_back();
                        break;
                    }
                }
            }
            // A wakeup sent while the loop was busy makes this return at once, so a request queued
            // after the swap above is not left waiting.
            curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
        }
        // Transfers cut off by Stop publish nothing; their handles must leave the set before Stop
        // frees it.
        for (auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
    }

    void Start(Request& r, std::vector<std::unique_ptr<Transfer>>& active) {
        auto t = std::make_unique<Transfer>();
        t->id = r.id;
        t->easy = curl_easy_init();
        if (!t->easy) {
            Publish(r.id, HttpResult{false, 0, {}, "cannot create a transfer"});
            return;
        }
        CURL* e = t->easy;
        // The first option that fails short-circuits the rest, so one check below covers them all.
        bool isSet = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
        isSet = isSet && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
        isSet = isSet &&
                curl_easy_setopt(e, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS}) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS,
                                          long{CURLPROTO_HTTP | CURLPROTO_HTTPS}) == CURLE_OK;
#endif
        isSet = isSet && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeoutMs) == CURLE_OK;
        // Refuses a body whose declared length is too large; OnData catches one that declares no
        // length.
        isSet = isSet && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                                          static_cast<curl_off_t>(Http::MAX_BODY_BYTES)) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_PRIVATE, t.get()) == CURLE_OK;
        isSet = isSet && curl_easy_setopt(e, CURLOPT_USERAGENT, "ombric") == CURLE_OK;
        // Never run a transfer without its restrictions.
        if (!isSet || curl_multi_add_handle(multi, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Publish(r.id, HttpResult{false, 0, {}, "cannot set up the transfer of " + r.url});
            return;
        }
        active.push_back(std::move(t));
    }

    // An HTTP error still counts as a finished transfer: a 404 keeps its body, with ok false and
    // the error "HTTP status 404". The status stays 0 when no response came.
    void Finish(Transfer& t, CURLcode code) {
        HttpResult r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            r.ok = status >= 200 && status <= 299;
            r.body = std::move(t.body);
            if (!r.ok) r.error = "HTTP status " + std::to_string(status);
        } else if (t.isTooBig || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = "response larger than " + std::to_string(Http::MAX_BODY_BYTES) + " bytes";
        } else {
            r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
        Publish(t.id, std::move(r));
    }

    // Called by the worker and, when that cannot start, by Get on the main thread. The release
    // store pairs with the acquire load in Pump.
    void Publish(std::uint64_t id, HttpResult&& r) {
        std::lock_guard lock(mutex);
        finished.push_back({id, std::move(r)});
        hasFinished.store(true, std::memory_order_release);
    }

    // Shared between the threads.
    std::mutex mutex;
    std::vector<Request> incoming;
    std::vector<Finished> finished;
    std::atomic<bool> hasFinished{false};
    std::atomic<bool> isStopping{false};
    CURLM* multi = nullptr;  // the worker's; curl_multi_wakeup is the one call made from outside
    std::thread thread;

    // Main thread only.
    bool isCurlReady = false;
    bool isPumping = false;
    std::uint64_t nextId = 1;
    std::uint64_t generation = 0;
    std::unordered_map<std::uint64_t, Http::Callback> callbacks;
    std::vector<Finished> delivering;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void Http::Get(std::string url, float timeoutSeconds, Callback cb) {
    TheWorker().Get(std::move(url), timeoutSeconds, std::move(cb));
}

int Http::Pump() {
    return TheWorker().Pump();
}

void Http::Shutdown() {
    TheWorker().Stop();
}

}  // namespace engine
