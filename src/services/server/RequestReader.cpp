/*
 * Turns the bytes of one connection into one request, keeping its place between calls, so that a
 * request may come in pieces of any size. Take adds the bytes to unread, and Advance runs the step
 * for the current part until one needs more bytes, refuses, or ends the request. Each step removes
 * from unread what it has used. The head comes first, and BeginBody then chooses between a body of
 * a stated length and one in chunks, which loops through size, data and end until the trailer.
 * Fields reads the query and a form's body only when asked, once the body is whole.
 */
#include "services/server/RequestReader.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/base/Encoding.hpp"
#include "engine/base/Text.hpp"

namespace services {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view headEnd = "\r\n\r\n";
// A chunk's size in hexadecimal, with room for extensions that are read past.
constexpr size_t longestChunkSizeLine = 256;

// The result points into the given text and must not outlive it. Text of blanks alone gives an
// empty view; for "  a b " the first is at 2 and the last at 4, so 3 characters are kept.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A path keeps its "+", which only a form reads as a blank.
std::string DecodedPath(std::string_view path) {
    // The decoder would turn a bare "+" into a blank, so it is escaped first and comes back as
    // itself: "/a+b" stays "/a+b".
    return engine::UrlDecode(engine::Replace(std::string(path), "+", "%2B"));
}

/// The first of several fields of one name wins, as in a form that repeats one. Read in place and only so
/// far, since a body of a million "&" would otherwise take a string each.
void ReadQuery(std::string_view text, std::map<std::string, std::string>& fields) {
    size_t pairs = 0;
    while (!text.empty() && pairs < RequestReader::mostFormFields) {
        const size_t ampersand = text.find('&');
        const std::string_view pair = text.substr(0, ampersand);
        text = ampersand == std::string_view::npos ? std::string_view() : text.substr(ampersand + 1);
        if (pair.empty()) {
            continue;
        }
        // Pairs count toward the cap even when their name is a repeat. "a=1&&a=2&b" counts three
        // and yields a as "1" and b as empty.
        ++pairs;
        const size_t equals = pair.find('=');
        std::string name = engine::UrlDecode(pair.substr(0, equals));
        if (!fields.contains(name)) {
            fields.emplace(std::move(name), equals == std::string_view::npos
                                                ? ""
                                                : engine::UrlDecode(pair.substr(equals + 1)));
        }
    }
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        // The cast matters: isalnum is undefined for a negative value, which a char beyond ASCII
        // can be.
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// Takes the whole text or nothing: a sign, a blank, a "0x", a trailing character or a number too
// large for size_t gives none. In base 16 "1a" is 26, while "12x" is refused although it starts
// well.
std::optional<size_t> ParseSize(std::string_view text, int base) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The value of a parameter of a header, such as the boundary of "multipart/form-data; boundary=b".
std::string ParameterOf(std::string_view header, std::string_view name) {
    for (const std::string& parameter : engine::Split(header, ';')) {
        const std::string_view trimmed = Trimmed(parameter);
        // The name must begin the parameter and be followed by "=", so asking for "name" does not
        // find "filename". The size check comes first, since it keeps the index in range.
        if (trimmed.size() > name.size() && trimmed.starts_with(name) && trimmed[name.size()] == '=') {
            std::string_view value = trimmed.substr(name.size() + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
    }
    return "";
}

/// Each section's content under its name. Whatever does not follow the form's rules ends the reading.
void ReadSections(std::string_view body, const std::string& boundary,
                  std::map<std::string, std::string>& fields) {
    const std::string delimiter = "--" + boundary;
    size_t at = body.find(delimiter);
    for (size_t sections = 0;
         !boundary.empty() && at != std::string_view::npos && sections < RequestReader::mostFormFields;
         ++sections) {
        at += delimiter.size();
        // The last delimiter is followed by "--" rather than a line end, so the normal end of a
        // form also leaves here.
        if (body.substr(at, lineEnd.size()) != lineEnd) {
            return;
        }
        const size_t headers = at + lineEnd.size();
        const size_t content = body.find(headEnd, headers);
        const size_t next = body.find(std::string(lineEnd) + delimiter, headers);
        // A blank line found only after the next delimiter belongs to a later section, so this one
        // has no end to its headers.
        if (content == std::string_view::npos || next == std::string_view::npos || content > next) {
            return;
        }
        std::string name;
        for (const std::string& line : engine::Split(body.substr(headers, content - headers), lineEnd)) {
            if (engine::ToLower(line).starts_with("content-disposition:")) {
                name = ParameterOf(line, "name");
            }
        }
        const size_t begins = content + headEnd.size();
        fields.emplace(name, std::string(body.substr(begins, next - begins)));
        // Steps over the line end only, so that the next round starts on the delimiter itself, as
        // the first one did.
        at = next + lineEnd.size();
    }
}

} // namespace

std::map<std::string, std::string> WireRequest::Fields() const {
    // Starting from the query makes its fields win over those of the body, since both readers
    // below leave a name that is already there.
    std::map<std::string, std::string> fields = query;
    const std::string type = engine::ToLower(Header("content-type"));
    if (type.starts_with("application/x-www-form-urlencoded")) {
        ReadQuery(body, fields);
    } else if (type.starts_with("multipart/form-data")) {
        // The boundary is taken from the header as sent, not from the lowered copy, because its
        // case must match the body's.
        ReadSections(body, ParameterOf(Header("content-type"), "boundary"), fields);
    }
    return fields;
}

std::string WireRequest::Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? "" : found->second;
}

RequestReader::Progress RequestReader::Take(std::string_view bytes) {
    // Bytes that come after the end or a refusal are dropped, so unread cannot go on growing;
    // Advance then reports the same outcome again.
    if (part != Part::Done && !refused) {
        unread.append(bytes);
    }
    return Advance();
}

bool RequestReader::TakeContinueRequest() {
    // BeginBody notes the wish before it checks the length, so a refusal has to be ruled out here,
    // or a client would be invited to send a body already refused.
    const bool asked = continueRequested && part != Part::Head && !refused;
    continueRequested = continueRequested && !asked;
    return asked;
}

RequestReader::Progress RequestReader::Advance() {
    bool advanced = true;
    // A step returns true when the next may run on what is left, and false when it lacks bytes or
    // has refused. A request without a body is thus read in the same call as its head: ReadBody
    // finds nothing left to take and ends it.
    while (advanced && !refused && part != Part::Done) {
        switch (part) {
            case Part::Head:
                advanced = ReadHead();
                break;
            case Part::Body:
                advanced = ReadBody();
                break;
            case Part::ChunkSize:
                advanced = ReadChunkSize();
                break;
            case Part::ChunkData:
                advanced = ReadChunkData();
                break;
            case Part::ChunkEnd:
                advanced = ReadChunkEnd();
                break;
            case Part::Trailer:
                advanced = ReadTrailer();
                break;
            case Part::Done:
                break;
        }
    }
    return refused ? Progress::Refused : part == Part::Done ? Progress::Read : Progress::Reading;
}

bool RequestReader::ReadHead() {
    // Empty lines before a request are allowed.
    while (unread.starts_with(lineEnd)) {
        unread.erase(0, lineEnd.size());
    }
    const size_t end = unread.find(headEnd, headSearched);
    if (end == std::string::npos) {
        // The last three bytes may be the start of the end mark, so they are searched again: with
        // 10 bytes held, the next search starts at 7.
        headSearched = unread.size() < headEnd.size() ? 0 : unread.size() - headEnd.size() + 1;
        return unread.size() > largestHeadBytes ? Refuse(431, "The request's head is too long") : false;
    }
    // The check above sees only a head still without its end; this one catches a long head that
    // came whole in one piece.
    if (end > largestHeadBytes) {
        return Refuse(431, "The request's head is too long");
    }
    const std::vector<std::string> lines = engine::Split(std::string_view(unread).substr(0, end), lineEnd);
    // The lines are copies, so the head can go now; what stays in unread is the start of the body.
    unread.erase(0, end + headEnd.size());
    // One more than the headers, for the request line.
    if (lines.size() > mostHeaderLines + 1) {
        return Refuse(431, "The request has too many headers");
    }
    const std::vector<std::string> words = engine::Split(lines.front(), ' ');
    if (words.size() != 3 || !IsToken(words[0]) || !words[1].starts_with('/') ||
        !words[2].starts_with("HTTP/1.")) {
        return Refuse(400, "The request is malformed");
    }
    request.method = words[0];
    request.target = words[1];
    const size_t question = request.target.find('?');
    // The target is cut at "?" before decoding, so an escaped one stays in the path: "/a%3Fb?c=1"
    // has the path "/a?b" and the field c.
    request.path = DecodedPath(std::string_view(request.target).substr(0, question));
    if (question != std::string::npos) {
        ReadQuery(std::string_view(request.target).substr(question + 1), request.query);
    }
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const size_t colon = line.find(':');
        // A line that begins with a blank would continue the one before, which no client of ours sends.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            return Refuse(400, "The request is malformed");
        }
        const std::string name = engine::ToLower(line.substr(0, colon));
        const std::string value(Trimmed(line.substr(colon + 1)));
        const auto [field, added] = request.headers.emplace(name, value);
        if (!added && name == "content-length" && field->second != value) {
            return Refuse(400, "The request states two lengths");
        }
        // Other repeated headers are joined, "a" and "b" to "a, b". A length repeated with the
        // same value is kept once, so that it still parses as a number.
        if (!added && name != "content-length") {
            field->second += ", " + value;
        }
    }
    return BeginBody();
}

bool RequestReader::BeginBody() {
    const std::string encoding = engine::ToLower(request.Header("transfer-encoding"));
    const std::string length = request.Header("content-length");
    continueRequested = engine::ToLower(request.Header("expect")) == "100-continue";
    // The cap depends on the method and path, so it can be asked for only now; it may lower the
    // general limit but not raise it.
    largestBody =
        bodyCap ? std::min(bodyCap(request.method, request.path), largestBodyBytes) : largestBodyBytes;
    if (!encoding.empty()) {
        if (!length.empty()) {
            return Refuse(400, "The request states both a length and chunks");
        }
        if (encoding != "chunked") {
            return Refuse(501, "Only a body in chunks or of a stated length is read");
        }
        part = Part::ChunkSize;
        return true;
    }
    // No stated length means an empty body.
    const std::optional<size_t> size = length.empty() ? 0 : ParseSize(length, 10);
    if (!size) {
        return Refuse(400, "The request's length is malformed");
    }
    if (*size > largestBody) {
        return Refuse(413, "The request is too large");
    }
    bodyLeft = *size;
    wholeBody = *size;
    part = Part::Body;
    return true;
}

// A text that grows a piece at a time doubles its room, so a body of 15.8 MB would hold 31 MB, twice what the
// budget was told. It grows to no more than the whole body, when its length was stated.
void RequestReader::AppendToBody(size_t taken) {
    std::string& body = request.body;
    if (body.size() + taken > body.capacity()) {
        const size_t whole = wholeBody > 0 ? wholeBody : largestBody;
        // With 100000 bytes stated and a full room of 40000, the next piece asks for 80000, and
        // the one after that for 100000 rather than 160000. The smaller value still fits the
        // piece, since the length was checked against the cap before any of it was taken.
        body.reserve(std::min(whole, std::max(body.size() + taken, 2 * body.capacity())));
    }
    body.append(unread, 0, taken);
    unread.erase(0, taken);
    bodyLeft -= taken;
}

bool RequestReader::ReadBody() {
    AppendToBody(std::min(bodyLeft, unread.size()));
    if (bodyLeft == 0) {
        part = Part::Done;
    }
    return bodyLeft == 0;
}

bool RequestReader::ReadChunkSize() {
    const size_t end = unread.find(lineEnd);
    if (end == std::string::npos) {
        return unread.size() > longestChunkSizeLine ? Refuse(400, "The request is malformed") : false;
    }
    const std::string_view line = std::string_view(unread).substr(0, end);
    // Extensions after ";" are cut off: "1A;x=y" is a chunk of 26 bytes.
    const std::optional<size_t> size = line.size() > longestChunkSizeLine
                                           ? std::nullopt
                                           : ParseSize(Trimmed(line.substr(0, line.find(';'))), 16);
    if (!size) {
        return Refuse(400, "The request is malformed");
    }
    // Refused before the chunk comes, rather than once it is held.
    if (*size > largestBody - request.body.size()) {
        return Refuse(413, "The request is too large");
    }
    // The line is a view into unread, so it must not be used after this.
    unread.erase(0, end + lineEnd.size());
    bodyLeft = *size;
    part = *size == 0 ? Part::Trailer : Part::ChunkData;
    return true;
}

bool RequestReader::ReadChunkData() {
    AppendToBody(std::min(bodyLeft, unread.size()));
    if (bodyLeft == 0) {
        part = Part::ChunkEnd;
    }
    return bodyLeft == 0;
}

bool RequestReader::ReadChunkEnd() {
    if (unread.size() < lineEnd.size()) {
        return false;
    }
    if (!unread.starts_with(lineEnd)) {
        return Refuse(400, "The request is malformed");
    }
    unread.erase(0, lineEnd.size());
    part = Part::ChunkSize;
    return true;
}

bool RequestReader::ReadTrailer() {
    const size_t end = unread.find(lineEnd);
    // Counts the lines already dropped too, so that many short ones meet the same cap as one long
    // one.
    const size_t held = trailerBytes + (end == std::string::npos ? unread.size() : end);
    if (held > largestHeadBytes) {
        return Refuse(431, "The request's head is too long");
    }
    if (end == std::string::npos) {
        return false;
    }
    trailerBytes += end + lineEnd.size();
    unread.erase(0, end + lineEnd.size());
    // Only an empty line ends the trailer; others are dropped unread, and true brings Advance back
    // for the next.
    if (end == 0) {
        part = Part::Done;
    }
    return true;
}

// Returns false so that a step can refuse and stop Advance in one statement. What was read of the
// head stays in the request.
bool RequestReader::Refuse(int status, std::string message) {
    refused = true;
    refusalStatus = status;
    refusalMessage = std::move(message);
    // Cleared, a text keeps its room; a refused body lets it go.
    unread = std::string();
    request.body = std::string();
    return false;
}

} // namespace services
