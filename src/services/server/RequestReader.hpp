#pragma once

#include <map>
#include <string>
#include <string_view>

namespace services {

/// One request as the server reads it from a connection: the path and the query decoded, the header names in
/// lower case, and the body whole, however it was framed.
struct WireRequest {
    /// Empty when there is none.
    std::string Header(const std::string& lowerCaseName) const;
    /// From the query and from a form of either kind; the first of several of one name wins.
    std::map<std::string, std::string> Fields() const;

    std::string method;
    std::string target;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
};

/// Reads one request from the bytes of a connection as they come, and refuses it as soon as it passes a cap,
/// whether its body states its length or comes in chunks: nothing that it holds grows past them.
class RequestReader {
public:
    enum class Progress { Reading, Read, Refused };
    /// The largest body that a request of this head may have, known once the head is read.
    using BodyCap = size_t (*)(std::string_view method, std::string_view path);

    static constexpr size_t largestHeadBytes = 16 << 10;
    static constexpr size_t mostHeaderLines = 64;
    static constexpr size_t largestBodyBytes = 16 << 20;
    /// A form's fields beyond these are not read, so that a body of countless empty ones costs no time.
    static constexpr size_t mostFormFields = 256;

    explicit RequestReader(BodyCap bodyCap = nullptr) : bodyCap(bodyCap) {}

    /// Takes what has arrived since the last call.
    Progress Take(std::string_view bytes);
    /// Once, as soon as the head asks to be told that its body is welcome.
    bool TakeContinueRequest();
    /// What it holds, for the server's budget: the room its texts took, which can be more than their bytes.
    size_t HeldBytes() const { return unread.capacity() + request.body.capacity(); }

    WireRequest request;
    /// For a refused request: its status and why.
    int refusalStatus = 0;
    std::string refusalMessage;

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    Progress Advance();
    bool ReadHead();
    bool ReadBody();
    bool ReadChunkSize();
    bool ReadChunkData();
    bool ReadChunkEnd();
    bool ReadTrailer();
    bool BeginBody();
    bool Refuse(int status, std::string message);
    void AppendToBody(size_t taken);

    BodyCap bodyCap;
    size_t largestBody = largestBodyBytes;
    Part part = Part::Head;
    std::string unread;
    size_t bodyLeft = 0;
    /// Of a body of a stated length, or else the cap.
    size_t wholeBody = 0;
    /// How much of the head has been searched for its end, so that a head sent a byte at a time is not
    /// searched again and again from its start.
    size_t headSearched = 0;
    size_t trailerBytes = 0;
    bool continueRequested = false;
    bool refused = false;
};

} // namespace services
