/*
 * Asks a one-shot UDP server on the loopback for the time and checks the conversion to
 * milliseconds, then checks that a port without a server makes the call throw. The server thread
 * answers a single packet.
 */
#include <gtest/gtest.h>

#include <thread>

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/device/TimeServer.hpp"

namespace engine {
namespace {

void AnswerOnce(int server) {
    std::array<uint8_t, 48> packet{};
    sockaddr client{};
    socklen_t length = sizeof client;
    recvfrom(server, packet.data(), packet.size(), 0, &client, &length);
    EXPECT_EQ(packet[0], 27);
    // 2^31 + 2 seconds and a half.
    packet[40] = 0x80;
    packet[43] = 2;
    // The fraction counts in units of 2^-32 seconds, highest byte first, so 0x80 here is a half.
    packet[44] = 0x80;
    sendto(server, packet.data(), packet.size(), 0, &client, length);
}

TEST(TimeServer, ReadsTheTransmitTimeOrThrows) {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The port was left at zero, so bind chose a free one, which is read back here.
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);

    std::jthread answering(AnswerOnce, server);
    EXPECT_EQ(AskTimeServer("127.0.0.1", port), (0x1p31 + 2.5) * 1000);
    // The thread must be done with the socket before it is closed.
    answering.join();
    close(server);
    EXPECT_THROW(AskTimeServer("127.0.0.1", port), std::runtime_error);
}

} // namespace
} // namespace engine
