#pragma once

#include "engine/device/Http.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Sends the web features' requests and hands each finished one, whatever became of it, to its callback.
/// Without a callback nothing is sent. Addresses come from `services::Hosts`.
class HttpRequestCore : public Component {
public:
    /// The response is the callee's to take apart: a body of megabytes is better moved than copied.
    using Done = Callback<engine::HttpResponse&>;
    using Sections = std::vector<engine::MultipartSection>;

    /// Empty when the scene has none.
    static Ref<HttpRequestCore> Instance();
    /// "?a=1&b=2", or nothing for no parameters.
    static std::string ProcessParameters(const engine::HttpFields& parameters);

    void HTTPGET(const std::string& url, Done done);
    /// The headers are for a service that asks who sends a request.
    void HTTPGET(const std::string& url, const engine::HttpFields& parameters, Done done,
                 const engine::HttpFields& headers = {},
                 std::size_t mostBytes = engine::HttpRequest::mostAnswerBytes);
    /// A longer answer than the most bytes is stopped as it comes, and none of it is handed on.
    void HTTPPOST(const std::string& url, const engine::HttpFields& form, Done done,
                  const engine::HttpFields& headers = {},
                  std::size_t mostBytes = engine::HttpRequest::mostAnswerBytes);
    void HTTPPOST(const std::string& url, Sections form, Done done);
    void HTTPPATCH(const std::string& url, const engine::HttpFields& form, Done done);
    void HTTPPATCH(const std::string& url, Sections form, Done done);

private:
    DESCRIBED(HttpRequestCore);
};

} // namespace trovelle
