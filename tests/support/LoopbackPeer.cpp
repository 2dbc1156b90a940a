/*
 * Runs a small HTTP or HTTPS server on the loopback address, records its requests and answers them
 * as the test has said. Requests arrive on the server's threads while the test calls in on its
 * own, so a mutex guards what they share and a condition variable tells of changes. The
 * constructor returns once the server runs; the destructor releases stalled answers before it
 * stops and joins.
 */
#include "tests/support/LoopbackPeer.h"

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Testing {
namespace {

const std::string Host = "127.0.0.1";

/// Makes a server with a new self-signed certificate, which it writes to a new temporary file.
std::unique_ptr<httplib::Server> MakeSecureServer(std::string& caFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day ahead, so a small step of the clock does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Peer"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // A client that connects to an address compares it with this entry, not with the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + Host).c_str());
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    // The signature covers the fields set above, so it comes after them.
    X509_sign(certificate, key.get(), EVP_sha256());

    caFile = std::filesystem::temp_directory_path() / "honeyrill-peer-XXXXXX";
    // mkstemp puts the real name into caFile in place of the X's. If it fails, fdopen gets -1 and
    // returns null.
    std::FILE* file = fdopen(mkstemp(caFile.data()), "w");
    if (!file) throw std::runtime_error("Cannot write " + caFile);
    PEM_write_X509(file, certificate);
    std::fclose(file);
    // The server's TLS context keeps its own references, so key and certificate may be released on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

LoopbackPeer::Request Note(const httplib::Request& from) {
    LoopbackPeer::Request request;
    request.method = from.method;
    request.path = from.path;
    request.headers.insert(from.headers.begin(), from.headers.end());
    request.body = from.body;
    request.fields.insert(from.params.begin(), from.params.end());
    for (const auto& [name, part] : from.files) {
        // A form part without a file name is a plain field, and replaces a query parameter of the
        // same name.
        if (part.filename.empty()) {
            request.fields[name] = part.content;
        } else {
            request.files[name] = {part.filename, part.content_type, part.content};
        }
    }
    return request;
}

}  // namespace

struct LoopbackPeer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Held while the handler runs, so a handler must not call Requests() or AnswerWith(): they
        // would wait for the same mutex for good.
        std::unique_lock lock(mutex);
        // Noted before the answer goes out, so a client that has its answer finds its request in
        // the list.
        requests.push_back(Note(request));
        const Reply reply = handler ? handler(requests.back()) : Reply{};
        changed.notify_all();
        // The wait gives up the mutex, so other requests can still be served. Only the destructor
        // ends it.
        if (reply.stall) changed.wait(lock, [this] { return closing; });
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::string url;
    std::string caFile;

    std::mutex mutex;  // guards what follows
    std::condition_variable changed;
    Handler handler;
    std::vector<Request> requests;
    bool closing = false;
};

LoopbackPeer::LoopbackPeer(Scheme scheme) : state(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this port.
    [[maybe_unused]] static const int bypass = setenv("no_proxy", "127.0.0.1,localhost", 1);

    const bool secure = scheme == Scheme::Https;
    state->server = secure ? MakeSecureServer(state->caFile) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = [this](const auto& request, auto& response) {
        state->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // The default options share ports, and tests that run side by side would get each other's requests.
    server.set_socket_options([](auto) {});
    server.set_keep_alive_max_count(1);
    // The system picks a free port. It is bound before the thread starts, so the URL is known
    // here.
    const int port = server.bind_to_any_port(Host);
    if (port < 0) throw std::runtime_error("Cannot open a loopback port");
    state->url = (secure ? "https://" : "http://") + Host + ':' + std::to_string(port);

    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss the call to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackPeer::~LoopbackPeer() {
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, so that a stalled answer cannot check the flag and then miss the
        // notification. Left waiting, it would hold up the join for good.
        state->closing = true;
    }
    state->changed.notify_all();
    state->server->stop();
    state->listener.join();
    if (!state->caFile.empty()) std::remove(state->caFile.c_str());
}

void LoopbackPeer::Answer(int status, std::string body) {
    AnswerWith([reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void LoopbackPeer::AnswerWith(Handler handler) {
    const std::lock_guard lock(state->mutex);
    state->handler = std::move(handler);
}

std::string LoopbackPeer::Url(const std::string& path) const {
    return state->url + path;
}

const std::string& LoopbackPeer::CaFile() const {
    return state->caFile;
}

std::vector<LoopbackPeer::Request> LoopbackPeer::Requests() const {
    // A count of zero is reached at once, so this does not wait.
    return AwaitRequests(0);
}

std::vector<LoopbackPeer::Request> LoopbackPeer::AwaitRequests(std::size_t count) const {
    std::unique_lock lock(state->mutex);
    // After 30 seconds it gives up and returns what has come, so the list can be shorter than
    // asked for. It can also be longer.
    state->changed.wait_for(lock, std::chrono::seconds(30), [&] { return state->requests.size() >= count; });
    return state->requests;
}

}  // namespace Testing
