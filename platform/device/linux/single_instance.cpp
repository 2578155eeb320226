/*
 * Lets one process at a time own a data folder, and hands it the links of those started later.
 * Claim locks the folder and binds a datagram socket within it; a process that finds the lock
 * taken sends its link to that socket and gets null back. The owner then runs Listen, which looks
 * at the socket once a frame and raises onDeepLink for what has come.
 */
#include "platform/device/single_instance.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/async/wait.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace {

constexpr const char* socketName = "links.socket";
constexpr std::size_t longestLink = 64 << 10;
// The other process may be just starting or just ending.
constexpr int attempts = 60;
// With 60 attempts, a second process waits about 3 seconds before it gives up.
constexpr std::chrono::milliseconds betweenAttempts{50};

// By way of the open folder, since its own path may be too long for an address.
sockaddr_un AddressIn(int folder) {
    // The bytes not named here start as zero and the copy stops one short of the end, so the path
    // is always terminated.
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format("/proc/self/fd/{}/{}", folder, socketName)
        .copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

}  // namespace

std::shared_ptr<SingleInstance> SingleInstance::Claim(const std::filesystem::path& dataFolder,
                                                      const std::string& link) {
    const auto path = dataFolder.empty() ? Device::UserDataFolder() : dataFolder;
    // Reads errno when it is called, not where it is defined.
    const auto failure = [&](std::string_view what) {
        return Error(fmt::format("{}: {} ({})", path.string(), what, std::strerror(errno)));
    };
    Files::CreateFolder(path);
    // Owns both descriptors from here on, so a throw further down closes them through the
    // destructor.
    const std::shared_ptr<SingleInstance> self(new SingleInstance());
    self->folder_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    self->socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (self->folder_ < 0 || self->socket_ < 0) throw failure("cannot be opened");
    const sockaddr_un address = AddressIn(self->folder_);
    const auto* target = reinterpret_cast<const sockaddr*>(&address);

    for (int attempt = 0; attempt < attempts; attempt++) {
        // The lock goes with the process, however that ends.
        if (flock(self->folder_, LOCK_EX | LOCK_NB) == 0) {
            // An earlier owner leaves its socket's file behind, and bind fails if the name exists.
            // Having the lock means that no running owner's socket is removed.
            unlinkat(self->folder_, socketName, 0);
            // The file takes the socket's mode. A disk that has no sockets only costs us the links.
            if (fchmod(self->socket_, S_IRUSR | S_IWUSR) != 0 ||
                bind(self->socket_, target, sizeof address) != 0)
                Log::Warning(failure("links cannot reach this app").message());
            return self;
        }
        // EWOULDBLOCK means that another process has the lock; only that is worth another try.
        if (errno != EWOULDBLOCK) throw failure("cannot be locked");
        // An empty link is sent as well: its arrival shows that the owner has a socket, and Listen
        // ignores it. Until the owner has bound its socket the send fails, and the loop tries both
        // lock and send again.
        if (sendto(self->socket_, link.data(), link.size(), 0, target, sizeof address) >= 0)
            return nullptr;
        std::this_thread::sleep_for(betweenAttempts);
    }
    throw failure("is in use by an app that does not answer");
}

SingleInstance::~SingleInstance() {
    if (socket_ >= 0) close(socket_);
    // Closing the folder gives up the lock, so it comes after the socket.
    if (folder_ >= 0) close(folder_);
}

Task<> SingleInstance::Listen() {
    std::string buffer(longestLink, '\0');
    while (true) {
        co_await NextFrame();
        // The socket does not block, so a frame without a link gets -1. MSG_TRUNC makes the size
        // the link's full length, so one of over 65536 bytes is dropped instead of being passed on
        // cut short.
        const ssize_t size = recv(socket_, buffer.data(), buffer.size(), MSG_TRUNC);
        if (size > 0 && size <= std::ssize(buffer))
            Guarded([&] { Device::onDeepLink.Raise(buffer.substr(0, size)); });
    }
}
