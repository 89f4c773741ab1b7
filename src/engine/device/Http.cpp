#include "engine/device/Http.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/device/ReceivedBytes.hpp"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <memory>

namespace engine {
namespace {

constexpr long mostRedirects = 8;
constexpr int virtualTimePatience = 12;

std::atomic<bool> holdFrames = true;

/// One request as libcurl sees it.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::atomic<bool>& abandoned) : mostBytes(request.mostBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // The library's defaults, stated so that nobody turns them off unnoticed.
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        // Hosts are chosen for speaking https or for being on this machine; a redirect may lead anywhere, so
        // it takes the request and its body on only where nobody on the way can read them.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Refused at its stated length, before anything of it is held; an unstated one is cut at the cap.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &ShouldStop);
        Set(CURLOPT_XFERINFODATA, &abandoned);
        SetHeaders(request.headers);
        SetBody(request);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(curl);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    HttpResponse Perform() {
        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = received.Whole();
        if (code == CURLE_FILESIZE_EXCEEDED || tooLarge) {
            // What came of it is no answer, and reading it would cost a frame.
            std::string().swap(response.body);
            response.result = HttpResult::DataProcessingError;
            response.error = mostBytes >> 20 > 0
                                 ? Format("The answer is larger than {0} MB", mostBytes >> 20)
                                 : Format("The answer is larger than {0} KB", mostBytes >> 10);
        } else if (code != CURLE_OK) {
            const bool badData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.result = badData ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response.error = curl_easy_strerror(code);
        } else if (status >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = Format("HTTP {0}", status);
        } else {
            response.result = HttpResult::Success;
        }
        return std::move(response);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(curl, option, value);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        if (!transfer.received.Take(data, size)) {
            transfer.tooLarge = true;
            return 0;
        }
        return size;
    }

    static int ShouldStop(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return *static_cast<const std::atomic<bool>*>(abandoned) ? 1 : 0;
    }

    void SetHeaders(const HttpFields& fields) {
        for (const auto& [name, value] : fields) {
            std::string line = name + ": " + value;
            // A line break in a value would begin a header of its own.
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            headers = curl_slist_append(headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
    }

    void SetBody(const HttpRequest& request) {
        if (request.method != "GET" && request.method != "POST") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (!request.sections.empty()) {
            SetSections(request.sections);
        } else if (request.method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void SetSections(const std::vector<MultipartSection>& sections) {
        form = curl_mime_init(curl);
        for (const MultipartSection& section : sections) {
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            curl_mime_filename(part, section.fileName.empty() ? nullptr : section.fileName.c_str());
            curl_mime_type(part, section.contentType.empty() ? nullptr : section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form);
    }

    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    HttpResponse response;
    std::size_t mostBytes;
    ReceivedBytes received{mostBytes};
    bool tooLarge = false;
};

// Held by pointer, so that a large body is moved to the routine rather than copied on its frame.
using PendingResponse = std::shared_future<std::shared_ptr<HttpResponse>>;

template <class T>
bool IsReady(const std::shared_future<T>& pending) {
    return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Holds the requests in flight, so that a routine that is stopped never has to wait for its thread.
class Transfers {
public:
    Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Transfers() { abandoned = true; }

    PendingResponse Start(HttpRequest request) {
        std::erase_if(running, IsReady<std::shared_ptr<HttpResponse>>);
        auto perform = [this, request = std::move(request)]() mutable {
            auto response = std::make_shared<HttpResponse>(Transfer(request, abandoned).Perform());
            // An upload's body is let go here rather than on the frame that next starts a request.
            request = {};
            return response;
        };
        return running.emplace_back(std::async(std::launch::async, std::move(perform)));
    }

private:
    std::atomic<bool> abandoned = false;
    std::vector<PendingResponse> running;
};

/// Holds the work done off the frame, for the same reason.
class Workers {
public:
    std::shared_future<void> Start(std::function<void()> work) {
        std::erase_if(running, IsReady<void>);
        auto perform = [work = std::move(work)]() mutable {
            work();
            // What the work holds, a large answer among it, is let go here, before the frame hears that it is
            // done, rather than on the frame that next starts some work.
            work = nullptr;
        };
        return running.emplace_back(std::async(std::launch::async, std::move(perform)));
    }

private:
    std::vector<std::shared_future<void>> running;
};

/// Lets frames pass until the other thread is done; in virtual time with frames held, it waits at once.
template <class T>
Task<> Await(std::shared_future<T> pending) {
    if (Clock::IsVirtual() && holdFrames) {
        pending.wait();
    }
    do {
        co_await NextFrame();
    } while (!IsReady(pending));
}

} // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {std::move(url), "POST", {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    const HttpFields headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    return {std::move(url), "POST", headers, Http::EncodeFields(fields)};
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<MultipartSection> sections) {
    return {.url = std::move(url), .method = "POST", .sections = std::move(sections)};
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (Device::IsInAirplaneMode()) {
        co_await NextFrame();
        co_return HttpResponse{.error = "The device is offline"};
    }
    if (Clock::IsVirtual()) {
        // Time-outs run in real time, and a busy machine must not change the course of a simulated run.
        request.timeoutSeconds *=
            static_cast<float>(Preferences::GetInt("HttpPatience", virtualTimePatience));
    }
    static Transfers transfers;
    const PendingResponse pending = transfers.Start(std::move(request));
    co_await Await(pending);
    co_return std::move(*pending.get());
}

Task<> Http::OffFrame(std::function<void()> work) {
    static Workers workers;
    co_await Await(workers.Start(std::move(work)));
}

void Http::HoldFramesInVirtualTime(bool hold) {
    holdFrames = hold;
}

std::string Http::EncodeFields(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    }
    return Join(pairs, "&");
}

} // namespace engine
