/*
 * Builds requests and encodes the text that goes into them. The factories stack up: `Put` alters
 * what `Post` made, which extends `Get`, and both form builders end in `Post` with a finished body
 * and its content type. One percent-encoder serves addresses, form fields and multipart headers,
 * differing in which characters it keeps.
 */
#include <algorithm>

#include "engine/Platform/Http.h"

namespace Engine::Http {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string EncodeExcept(std::string_view text, bool (*keep)(char)) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because a char above 0x7F may be negative and would index outside the digits.
        // The two bytes C3 A9 become "%C3%A9", and a space becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        encoded += keep(c) ? std::string{c} : std::string{'%', Hex[byte >> 4], Hex[byte & 15]};
    }
    return encoded;
}

/// Keeps a text from breaking out of its place in a part's header.
std::string HeaderSafe(std::string_view text) {
    return EncodeExcept(text, [](char c) { return c != '"' && c != '\r' && c != '\n'; });
}

std::string Disposition(std::string_view field) {
    // Ends without a line break, so that the file's part can add its file name to the same line.
    return "Content-Disposition: form-data; name=\"" + HeaderSafe(field) + '"';
}

std::string BoundaryOutside(const std::vector<std::string>& parts) {
    // Ends because finite parts hold finitely many numbers. If a part contains "FormBoundary07",
    // number 0 is found inside it and "FormBoundary1" is tried next.
    for (int number = 0;; ++number) {
        std::string boundary = "FormBoundary" + std::to_string(number);
        const auto holdsIt = [&](const std::string& part) { return part.find(boundary) != std::string::npos; };
        if (std::none_of(parts.begin(), parts.end(), holdsIt)) return boundary;
    }
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    return EncodeExcept(text, IsUnreserved);
}

Request Request::Get(std::string url) {
    Request request;
    request.url = std::move(url);
    return request;
}

Request Request::Post(std::string url, std::string contentType, std::string body) {
    Request request = Get(std::move(url));
    request.method = "POST";
    request.headers.emplace_back("Content-Type", std::move(contentType));
    request.body = std::move(body);
    return request;
}

Request Request::Put(std::string url, std::string contentType, std::string body) {
    Request request = Post(std::move(url), std::move(contentType), std::move(body));
    request.method = "PUT";
    return request;
}

Request Request::PostForm(std::string url, const Fields& fields) {
    std::string body;
    // The first pair adds at least "=", so each later one gets its "&": a=1 and b="x y" give
    // "a=1&b=x%20y".
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + UrlEncode(name) + '=' + UrlEncode(value);
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body));
}

Request Request::PostMultipart(std::string url, const Fields& fields, const FilePart& file) {
    std::vector<std::string> parts;
    // The empty line ends the part's headers. The value follows unencoded, which is why the
    // boundary is chosen after all parts are complete.
    for (const auto& [name, value] : fields) parts.push_back(Disposition(name) + "\r\n\r\n" + value);
    parts.push_back(Disposition(file.field) + "; filename=\"" + HeaderSafe(file.fileName) +
                    "\"\r\nContent-Type: " + HeaderSafe(file.contentType) + "\r\n\r\n" + file.bytes);

    const std::string boundary = BoundaryOutside(parts);
    std::string body;
    // The line break after a part belongs to the next boundary, not to the content, so file bytes
    // arrive unchanged. The two dashes after the last boundary close the form.
    for (const std::string& part : parts) body.append("--" + boundary + "\r\n").append(part).append("\r\n");
    body += "--" + boundary + "--\r\n";
    return Post(std::move(url), "multipart/form-data; boundary=" + boundary, std::move(body));
}

}  // namespace Engine::Http
