#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// HTTP and HTTPS requests. Certificates and host names are always checked. Addresses and bodies may hold secrets, so
/// nothing here logs, and no error text repeats any part of a request.
namespace Engine::Http {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The file of a multipart form.
struct FilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct Request {
    static Request Get(std::string url);
    static Request Post(std::string url, std::string contentType, std::string body);
    static Request Put(std::string url, std::string contentType, std::string body);
    /// Posts URL-encoded fields.
    static Request PostForm(std::string url, const Fields& fields);
    /// Posts the fields and then the file as a multipart form.
    static Request PostMultipart(std::string url, const Fields& fields, const FilePart& file);

    /// Begins with "http://" or "https://". An empty one fails at once, with no request made.
    std::string url;
    std::string method = "GET";
    Fields headers;
    std::string body;
    /// Seconds of real time for the whole exchange.
    float timeout = 15.f;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 4 << 20;
    /// Even then a redirect never leads from HTTPS to HTTP.
    bool followRedirects = false;
    /// A PEM file of the only authorities to trust; empty for the system's.
    std::string caFile;
};

struct Response {
    /// Whether a whole reply came, with a status of 200 to 299.
    bool Ok() const { return error.empty(); }

    /// 0, with an empty body, unless a whole reply came.
    int status = 0;
    std::string body;
    /// Why the request is not `Ok`; safe to log.
    std::string error;
};

/// Makes a request and blocks until it ends or `stop` is requested. For worker threads.
Response Send(const Request& request, const std::stop_token& stop = {});

/// A request that runs on a thread of its own while a routine polls it. Destroying it cancels and joins.
class Call {
public:
    explicit Call(Request request);
    Call(Call&&) noexcept;
    Call& operator=(Call&&) noexcept;
    ~Call();

    bool IsDone() const;
    /// Throws until `IsDone`.
    const Response& Result() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Percent-encodes all but letters, digits and "-._~", for one path segment, query name or value.
std::string UrlEncode(std::string_view text);

}  // namespace Engine::Http
