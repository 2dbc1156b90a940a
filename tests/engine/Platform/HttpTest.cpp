/*
 * Sends HTTP requests to a LoopbackPeer and compares both ends: the Response that comes back and
 * the requests the peer recorded. Send returns once it has a result, while a Call runs on its own
 * and is polled with IsDone. Failures arrive as a Response that is not Ok, not as exceptions.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Platform/Http.h"
#include "tests/support/LoopbackPeer.h"

namespace Engine::Http {
namespace {

using testing::HasSubstr;
using Peer = Testing::LoopbackPeer;

Peer::Reply Stall(const Peer::Request&) {
    return {.stall = true};
}

TEST(HttpThreads, SendsEachKindOfBody) {
    Peer peer;
    peer.Answer(200, "done");
    // The length is given because the bytes hold a zero. The line that looks like a form boundary
    // must not end the file part early.
    const std::string bytes("\x89PNG\0\r\n--FormBoundary0\r\n", 24);
    const Fields fields = {{"text", "a&b=c +%꿀\n"}, {"two words", "2"}};
    for (const Request& request :
         {Request::Get(peer.Url("/get?q=" + UrlEncode("a&b/c"))), Request::Put(peer.Url("/put"), "image/png", bytes),
          Request::PostForm(peer.Url(), fields),
          Request::PostMultipart(peer.Url(), fields, {"file", "a\".png", "image/png", bytes})}) {
        const Response response = Send(request);
        EXPECT_TRUE(response.Ok()) << response.error;
        EXPECT_EQ(response.body, "done");
    }

    const auto seen = peer.Requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].fields.at("q"), "a&b/c");
    EXPECT_EQ(seen[1].method, "PUT");
    EXPECT_EQ(seen[1].headers.at("Content-Type"), "image/png");
    EXPECT_EQ(seen[1].body, bytes);
    EXPECT_THAT(seen[2].fields, testing::ElementsAreArray(fields));
    EXPECT_THAT(seen[3].fields, testing::ElementsAreArray(fields));
    // A bare quote would end the name in the part's header, so it travels as %22.
    EXPECT_EQ(seen[3].files.at("file").fileName, "a%22.png");
    EXPECT_EQ(seen[3].files.at("file").bytes, bytes);
}

TEST(HttpThreads, ErrorStatusesLongRepliesAndSilenceFail) {
    Peer peer;
    Request request = Request::Get(peer.Url());
    // "oops" just fits into four bytes; "12345" is one too many.
    request.maxReplyBytes = 4;
    peer.Answer(500, "oops");
    const Response refused = Send(request);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.status, 500);
    EXPECT_EQ(refused.body, "oops");

    peer.Answer(200, "12345");
    EXPECT_THAT(Send(request).error, HasSubstr("too long"));

    peer.AnswerWith(Stall);
    request.timeout = 0.05f;
    EXPECT_THAT(Send(request).error, HasSubstr("Timeout"));
}

TEST(HttpThreads, UnsafeRequestsAreNeverMade) {
    Peer peer;
    // The line break in the last content type would begin a header of its own. None of the three
    // reaches the peer, and the Call is done as soon as it is built.
    for (const Request& request : {Request::Get(""), Request::Get("file:///etc/passwd"),
                                   Request::Post(peer.Url(), "text/plain\r\nX-Smuggled: 1", "")}) {
        const Call call(request);
        ASSERT_TRUE(call.IsDone());
        EXPECT_FALSE(call.Result().Ok());
    }
    EXPECT_TRUE(peer.Requests().empty());
}

TEST(HttpThreads, ChecksTheCertificateAndItsHost) {
    Peer peer(Peer::Scheme::Https);
    Request request = Request::Get(peer.Url("/secret"));
    const Response untrusted = Send(request);
    EXPECT_THAT(untrusted.error, HasSubstr("certificate"));
    // The error must name neither the host nor the path.
    EXPECT_THAT(untrusted.error, testing::Not(testing::ContainsRegex("127|secret")));

    request.caFile = peer.CaFile();
    EXPECT_EQ(Send(request).error, "");

    // The same server, under a name that its certificate does not cover.
    request.url.replace(request.url.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(Send(request).error, HasSubstr("certificate"));
    EXPECT_EQ(peer.Requests().size(), 1u);
}

TEST(HttpThreads, RedirectsOnlyWhenAskedAndNeverOutOfHttps) {
    // Declared first, target is destroyed last, after the peers whose redirects refer to it.
    Peer target, plain, secure(Peer::Scheme::Https);
    const auto redirect = [&](const Peer::Request&) { return Peer::Reply{.status = 302, .location = target.Url("/")}; };
    plain.AnswerWith(redirect);
    secure.AnswerWith(redirect);

    Request request = Request::Get(plain.Url());
    EXPECT_EQ(Send(request).status, 302);
    request.followRedirects = true;
    EXPECT_EQ(Send(request).status, 200);

    request.url = secure.Url();
    request.caFile = secure.CaFile();
    EXPECT_FALSE(Send(request).Ok());
    EXPECT_EQ(secure.Requests().size(), 1u);
    // The one request here came by way of plain; the redirect from secure to plain HTTP was
    // refused.
    EXPECT_EQ(target.Requests().size(), 1u);
}

TEST(HttpThreads, ACallIsPolledAndEndsWithItsHolder) {
    Peer peer;
    peer.Answer(200, "KR");
    Request request = Request::Get(peer.Url());
    request.timeout = 86400;  // so that only cancelling can end the stalled one
    Call call(request);
    while (!call.IsDone()) std::this_thread::yield();
    EXPECT_EQ(call.Result().body, "KR");

    peer.AnswerWith(Stall);
    call = Call(request);
    // Waits until the peer has the stalled request, so that the Call is really under way when
    // asked.
    ASSERT_EQ(peer.AwaitRequests(2).size(), 2u);
    EXPECT_FALSE(call.IsDone());
    // Asking early throws. When the test ends, call is destroyed before peer and has to cancel the
    // request, not wait out the timeout of a day.
    EXPECT_THROW(call.Result(), std::logic_error);
}

}  // namespace
}  // namespace Engine::Http
