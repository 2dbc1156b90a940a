/*
 * Checks a request, runs it through curl on the calling thread, and wraps the same path in a
 * worker thread for callers that poll. `Send` refuses faulty requests before curl starts, then
 * gives one `Transfer` the request; its loop alternates between moving data and sleeping until
 * curl reports an end or a stop request wakes it. `Call` keeps the response, the done flag and the
 * thread together on the heap, and the flag is set after the response, so a poller that sees it
 * may read the result. Failures come back as a `Response` with an error text.
 */
#include "engine/Platform/Http.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>

namespace Engine::Http {
namespace {

// The release function is part of the type, so a handle stores just the pointer, and a null one is
// released by doing nothing.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

Response Failure(std::string reason) {
    Response response;
    response.error = std::move(reason);
    return response;
}

bool BreaksLine(std::string_view text) {
    // The length of 3 is needed: without it the view would end before the zero byte, and a text
    // cut short there by curl's C strings would pass.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// Why a request must not be made, or null.
const char* FaultOf(const Request& request) {
    if (request.url.empty()) return "No address is set";
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        return "Only http and https addresses are allowed";
    }
    // A line break inside a name or value would end that header and begin another.
    const auto broken = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (BreaksLine(request.url) || BreaksLine(request.method) || std::ranges::any_of(request.headers, broken)) {
        return "The address or a header holds a line break";
    }
    return nullptr;
}

/// One request on its way. It runs under a multi handle because only that can be woken from another thread.
class Transfer {
public:
    explicit Transfer(const Request& request) : request(request) {}
    // Curl wants the easy handle detached before either handle is cleaned up. The members then go
    // in reverse order: easy, multi, and last the headers and body that the easy handle points to.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    Response Run(const std::stop_token& stop) {
        if (!multi || !easy) return Failure("The request could not be set up");
        SetLimits();
        SetMessage();
        curl_multi_add_handle(multi.get(), easy.get());

        // If the stop was requested earlier, the callback runs right here. As a local it is gone
        // before the handles are, so a late stop cannot wake a freed one.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            CURLMcode code = curl_multi_perform(multi.get(), &count);
            if (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count)) return Finish(ended->data.result);
            // Sleeps until there is traffic, a wake-up or a second has passed. A wake-up that
            // arrives between the loop's check and this call is not lost: curl remembers it and
            // the poll returns at once.
            if (code == CURLM_OK) code = curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
            if (code != CURLM_OK) return Failure(curl_multi_strerror(code));
        }
        return Failure("The request was cancelled");
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetLimits() {
        // To curl a time-out of zero means none.
        const float milliseconds = request.timeout > 0.001f ? std::min(request.timeout, 86400.f) * 1000 : 1;
        // 15 seconds become 15000 ms, and 0, a negative number or NaN become 1 ms. The cap of one
        // day, 86400000 ms, also fits a 32-bit long.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
        // Signals belong to the whole process, and transfers run on worker threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup cannot be interrupted; without this, cancelling would wait for it.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // The list binds redirects too, so a request that begins with HTTPS stays there, while one
        // that begins with HTTP may move up.
        Set(CURLOPT_PROTOCOLS_STR, request.url.starts_with("https://") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.caFile.empty()) {
            Set(CURLOPT_CAINFO, request.caFile.c_str());
            // Clears the default certificate directory as well, or its authorities would be
            // accepted beside those in the file.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void SetMessage() {
        Set(CURLOPT_URL, request.url.c_str());
        if (request.method != "GET") {
            // Curl keeps this pointer without copying, so the body has to stay unchanged until the
            // transfer ends. The explicit size lets it hold zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // Setting the body has made this a POST; another method, such as PUT, just replaces
            // the word that is sent.
            if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            // Appending to a list returns the same head, so the handle gives it up first;
            // otherwise `reset` would free the list it is being given.
            headers.reset(curl_slist_append(headers.release(), std::string(name).append(": ").append(value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking any count but the one offered makes curl abort with a write error. With a limit
        // of 10 and 8 bytes held, a chunk of 3 exceeds the 2 left and is refused. The body never
        // outgrows the limit, so the subtraction cannot wrap.
        if (count > transfer.request.maxReplyBytes - transfer.body.size()) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    Response Finish(CURLcode code) {
        // `Receive` is the one writer, and it fails for length alone.
        if (code == CURLE_WRITE_ERROR) return Failure("The reply is too long");
        // The general text for the code: curl's detailed one names the host.
        if (code != CURLE_OK) return Failure(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any status from 200 to 299 divides to 2 and leaves the error empty. A 404 gives 4, so
        // the response carries "HTTP status 404" and still keeps the body.
        return {.status = static_cast<int>(status),
                .body = std::move(body),
                .error = status / 100 == 2 ? "" : "HTTP status " + std::to_string(status)};
    }

    // Not a copy: the caller keeps the request alive for as long as the transfer.
    const Request& request;
    std::string body;
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

Response Send(const Request& request, const std::stop_token& stop) {
    if (const char* fault = FaultOf(request)) return Failure(fault);
    // Runs once, even when several threads send their first request together; a failure is kept
    // and returned to later requests as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return Failure(curl_easy_strerror(started));
    return Transfer(request).Run(stop);
}

struct Call::State {
    void Run(const Request& request, const std::stop_token& stop) {
        response = Send(request, stop);
        // Must come after the response is stored, because the polling thread reads it without a
        // lock once this is set.
        done = true;
    }

    Response response;
    std::atomic<bool> done = false;
    std::jthread worker;  // last, so that it is joined before the rest is destroyed
};

Call::Call(Request request) : state(std::make_unique<State>()) {
    // `Send` turns a fault into a response without any traffic, so this ends on the caller's
    // thread and the call is done when the constructor returns.
    if (FaultOf(request)) {
        state->Run(request, {});
        return;
    }
    // The thread holds the address of the state, not of the `Call`, so moving the `Call` while it
    // runs is harmless. It owns its copy of the request, and its stop token comes from the
    // jthread.
    state->worker = std::jthread(
        [running = state.get(), sent = std::move(request)](const std::stop_token& stop) { running->Run(sent, stop); });
}

// Defaulted here, where `State` is complete. Assigning over a running call destroys its state,
// which requests a stop and waits for the thread.
Call::Call(Call&&) noexcept = default;
Call& Call::operator=(Call&&) noexcept = default;
Call::~Call() = default;

bool Call::IsDone() const {
    // A moved-from call has no state and counts as not done, so `Result` throws for it too.
    return state && state->done;
}

const Response& Call::Result() const {
    if (!IsDone()) throw std::logic_error("The request has not ended yet");
    return state->response;
}

}  // namespace Engine::Http
