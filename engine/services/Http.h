#pragma once
// Asynchronous HTTP GET on one worker thread; results come back on the main thread through Pump().
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResult {
    bool ok = false;  // the whole body arrived with a status of 200-299
    int status = 0;   // the HTTP status, 0 when no answer came
    std::string body;
    std::string error;  // empty when ok
};

class Http {
public:
    using Callback = std::function<void(HttpResult)>;
    static constexpr std::size_t MAX_BODY_BYTES = 4u << 20;

    // Queues a GET of an http:// or https:// address (redirects stay on those schemes). A timeout
    // that is not positive means 30 s. Main thread only; starts the worker when it is not running.
    static void Get(std::string url, float timeoutSeconds, Callback cb);
    // Runs the callbacks of finished requests on the calling (main) thread; returns how many ran.
    static int Pump();
    // Stops the worker, aborting transfers in flight; callbacks not yet run are dropped. Also runs at exit.
    static void Shutdown();
};

}  // namespace engine
