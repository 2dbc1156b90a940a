#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A web server on a free port of 127.0.0.1 that notes every request and answers as the test says.
class LoopbackPeer {
public:
    enum class Scheme { Http, Https };

    /// One field of a multipart form.
    struct Part {
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        /// Empty for a multipart form.
        std::string body;
        /// The decoded fields of the query and of either kind of form, files left out.
        std::map<std::string, std::string> fields;
        std::map<std::string, Part> files;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        /// Where a redirect leads.
        std::string location = {};
        /// Says nothing for as long as the peer lives.
        bool stall = false;
    };

    /// Runs on the peer's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    /// Answers 200 with an empty body until told otherwise. For HTTPS it makes itself a certificate for 127.0.0.1.
    explicit LoopbackPeer(Scheme scheme = Scheme::Http);
    ~LoopbackPeer();

    void Answer(int status, std::string body);
    void AnswerWith(Handler handler);

    /// The peer's address followed by `path`.
    std::string Url(const std::string& path = "") const;
    /// The file that a client must trust to reach an HTTPS peer.
    const std::string& CaFile() const;

    std::vector<Request> Requests() const;
    /// The requests, as soon as there are `count` of them or, failing that, after half a minute.
    std::vector<Request> AwaitRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Testing
