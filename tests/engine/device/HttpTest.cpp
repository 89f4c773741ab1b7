/*
 * Runs the HTTP client against a real httplib server that each test starts on a local port and
 * stops at its end. A request goes out from a coroutine spawned on a node, and its answer is seen
 * only as the test steps the runtime, so Send plays the part of the frame loop. The server runs on
 * threads of its own and shares the promise and the heard body with the test. The cases cover form
 * encoding, frames that go on during a wait, where memory is freed, the size limit and the kinds
 * of failure.
 */
#include "engine/device/Http.hpp"

#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace engine {

class HttpClient : public testing::Test {
protected:
    void SetUp() override {
        Clock::UseSystem();
        // One route serves both kinds of form: the part that a request does not carry reads as
        // empty, so the joined body equals the one value sent.
        server.Patch("/form", [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.get_param_value("a b") + request.get_file_value("picture").content;
        });
        server.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.body = std::string(300 << 10, 'x');
        });
        // Holds the server's thread until TearDown sets the promise, so a request here gets no
        // answer while the test runs.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response&) { testEnded.wait(); });
        server.Get("/local", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        // Status 307 keeps the method and the body, so a client that followed it would post the
        // form again to /heard.
        server.Post("/moved", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(address + "/heard", 307);
        });
        server.Post("/heard",
                    [this](const httplib::Request& request, httplib::Response&) { heard = request.body; });
        // The port is known once the socket is bound, so the address is complete before the
        // serving thread starts and before a handler can read it.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // The promise comes first: a handler still waiting in /slow would keep the server's threads
    // from ending, and join would hang.
    void TearDown() override {
        ending.set_value();
        server.stop();
        serving.join();
    }

    // The request is taken by value so that it lives in the coroutine's own frame; the response is
    // only pointed to and must outlive the routine.
    static Task<> Await(HttpRequest request, std::optional<HttpResponse>* response) {
        *response = co_await Http::Send(std::move(request));
    }

    static Task<> Work(std::shared_ptr<int> answer, bool* done) {
        co_await Http::OffFrame([answer = std::move(answer)] { ++*answer; });
        *done = true;
    }

    // Steps a frame about every millisecond until the coroutine has filled the response. The check
    // before the loop makes sure that Spawn alone never delivers it.
    static HttpResponse Send(HttpRequest request) {
        std::optional<HttpResponse> response;
        Node::Create("Sender")->Spawn(Await(std::move(request), &response));
        EXPECT_FALSE(response) << "an answer must wait for a later frame";
        while (!response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Runtime::Step();
        }
        return *response;
    }

    httplib::Server server;
    std::string address;
    std::thread serving;
    std::string heard;
    std::promise<void> ending;
    // Must stay below the promise, since members are initialised in the order of their
    // declaration.
    std::future<void> testEnded = ending.get_future();
};

TEST_F(HttpClient, SendsBothKindsOfFormWithAnyMethod) {
    // Each of these would spoil a form if sent unescaped: & and = separate fields, + reads as a
    // blank and the zero ends a C string, hence the explicit length of 4.
    const std::string bytes("&=\0+", 4);
    for (HttpRequest request :
         {HttpRequest::PostForm(address + "/form", {{"a b", bytes}}),
          HttpRequest::PostMultipart(address + "/form", {{"picture", bytes, "a.png"}})}) {
        request.method = "PATCH";
        const HttpResponse response = Send(request);
        EXPECT_TRUE(response.Succeeded()) << response.error;
        EXPECT_EQ(response.body, bytes);
    }
}

TEST_F(HttpClient, FramesGoOnWhileTheServerIsSilent) {
    std::optional<HttpResponse> response;
    const auto sender = Node::Create("Sender");
    Routine sending = sender->Spawn(Await({address + "/slow"}, &response));
    for (int frame = 0; frame < 10; ++frame) {
        Runtime::Step();
    }
    EXPECT_FALSE(response);
    // Ends the routine while the response that it points to still exists.
    sending.Stop();
}

TEST_F(HttpClient, WhatWorkOffTheFrameHoldsIsLetGoOffTheFrame) {
    // Stands for a large answer, which takes the thread that frees it long.
    std::promise<std::thread::id> freeing;
    std::future<std::thread::id> freed = freeing.get_future();
    // The deleter records which thread dropped the last reference. The test moves its own
    // reference away below, so the work's lambda is the last holder.
    std::shared_ptr<int> answer(new int(0), [&freeing](const int* each) {
        delete each;
        freeing.set_value(std::this_thread::get_id());
    });
    bool done = false;
    Node::Create("Reader")->Spawn(Work(std::move(answer), &done));
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Runtime::Step();
    }
    // A wait of zero seconds demands that the memory was already freed by the time the awaiting
    // coroutine went on.
    ASSERT_EQ(freed.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_NE(freed.get(), std::this_thread::get_id());
}

TEST_F(HttpClient, RefusesAnAnswerLongerThanTheRequestTakes) {
    EXPECT_EQ(Send({address + "/large"}).body.size(), std::size_t{300} << 10);
    // The same 300 KB pass without a limit of the request's own, but not under 262144 bytes; the
    // body is then empty rather than cut short.
    const HttpResponse refused = Send({.url = address + "/large", .mostBytes = 256 << 10});
    EXPECT_EQ(refused.result, HttpResult::DataProcessingError);
    EXPECT_EQ(refused.error, "The answer is larger than 256 KB");
    EXPECT_EQ(refused.body, "");
}

TEST_F(HttpClient, TellsFailuresApart) {
    const HttpResponse missing = Send({address + "/missing"});
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(Send({.url = address + "/slow", .timeoutSeconds = 0.05f}).result, HttpResult::ConnectionError);
    EXPECT_EQ(Send({"file:///etc/passwd"}).result, HttpResult::ConnectionError);
    EXPECT_EQ(Send({address + "/local"}).result, HttpResult::ConnectionError);
    // A redirect to plain http, which could be another machine's, would take the body along in the clear.
    EXPECT_EQ(Send(HttpRequest::PostForm(address + "/moved", {{"key", "secret"}})).result,
              HttpResult::ConnectionError);
    // The result alone would not show whether the body had been sent on before the failure; the
    // server's record does.
    EXPECT_EQ(heard, "");
    Device::SetAirplaneMode(true);
    // The same address gave a 404 above, so the changed result comes from airplane mode.
    EXPECT_EQ(Send({address + "/missing"}).result, HttpResult::ConnectionError);
}

} // namespace engine
