/*
 * Asks a time server for the time with one UDP datagram and turns the answer into milliseconds.
 * The steps depend on their order: resolve the host, open a socket of the family found, send the
 * request, wait for the reply, read its timestamp. Failures surface as exceptions, and the address
 * list and the socket are released on the way out.
 */
#include "engine/device/TimeServer.hpp"

#include <array>
#include <memory>
#include <system_error>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/device/Device.hpp"

namespace engine {
namespace {

using Packet = std::array<uint8_t, 48>;

/// Version 3, client mode.
constexpr uint8_t requestHeader = 27;
constexpr size_t transmitTimeOffset = 40;
constexpr timeval patience = {.tv_sec = 1, .tv_usec = 0};

/// A UDP socket that closes itself.
struct Socket {
    explicit Socket(int family) : descriptor(socket(family, SOCK_DGRAM, 0)) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    int descriptor;
};

// Turns the negative result of a failed socket call into an exception. A timeout comes through
// here too, as a failed recv.
ssize_t Checked(ssize_t result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

auto Resolve(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error(gai_strerror(error));
    }
    return std::unique_ptr<addrinfo, void (*)(addrinfo*)>(found, freeaddrinfo);
}

// The most significant byte comes first: 0, 0, 1, 2 gives 258.
double BigEndianAt(const Packet& packet, size_t offset) {
    uint32_t value = 0;
    for (size_t index = offset; index < offset + sizeof value; ++index) {
        value = value << 8 | packet[index];
    }
    return value;
}

} // namespace

double AskTimeServer(const std::string& host, int port) {
    if (!Device::IsOnline()) {
        throw std::runtime_error("the device is offline");
    }
    const auto address = Resolve(host, port);
    const Socket link(address->ai_family);
    Packet packet = {requestHeader};
    Checked(setsockopt(link.descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));
    // Connecting a UDP socket sends nothing: it sets the peer for send, and datagrams from other
    // addresses are dropped.
    Checked(connect(link.descriptor, address->ai_addr, address->ai_addrlen));
    Checked(send(link.descriptor, packet.data(), packet.size(), 0));
    if (Checked(recv(link.descriptor, packet.data(), packet.size(), 0)) < std::ssize(packet)) {
        throw std::runtime_error("the answer is too short");
    }
    // The second word counts 2^32nds of a second: 0x80000000 gives 0.5, which adds 500 ms.
    const double fraction = BigEndianAt(packet, transmitTimeOffset + 4) / 0x1p32;
    return (BigEndianAt(packet, transmitTimeOffset) + fraction) * 1000;
}

} // namespace engine
