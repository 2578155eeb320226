#pragma once

#include <optional>

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What kind of network the device is on. Asking sends nothing, so it cannot tell whether any
/// server would answer.
class Network {
public:
    /// On a simulated clock it is LocalNetwork until a test says otherwise.
    static Reachability reachability();
    static bool isReachable() { return reachability() != Reachability::NotReachable; }

    /// For tests, until the app ends. While NotReachable, new requests fail as connection errors.
    static void Simulate(std::optional<Reachability> reachability);
    static bool isSimulatedOffline();
};
