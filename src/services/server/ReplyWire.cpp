/*
 * Builds error replies as JSON and turns a reply into one HTTP/1.1 message, whose head tells the
 * client the body's length and that the connection closes after it.
 */
#include "services/server/ReplyWire.hpp"

#include <fmt/format.h>

namespace services {
namespace {

using engine::Json;

const char* ReasonOf(int status) {
    static const std::map<int, const char*> reasons = {
        {200, "OK"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {404, "Not Found"},
        {408, "Request Timeout"},
        {413, "Content Too Large"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {503, "Service Unavailable"},
        {507, "Insufficient Storage"},
    };
    const auto found = reasons.find(status);
    // A status missing from the table still gets a phrase, so 418 goes out as "HTTP/1.1 418
    // Status".
    return found == reasons.end() ? "Status" : found->second;
}

} // namespace

ServerReply Refuse(int status, const std::string& message) {
    return {Json::Object({{"errors", Json::Array({Json::Object({{"message", message}})})}}), status};
}

std::string WireOf(const ServerReply& reply) {
    // The length is the body's size in bytes, not characters, and the empty line after the last
    // header ends the head.
    const std::string head =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                    reply.status, ReasonOf(reply.status), reply.contentType, reply.body.size());
    std::string wire;
    wire.reserve(head.size() + reply.body.size());
    wire.append(head);
    wire.append(reply.body);
    return wire;
}

} // namespace services
