/*
 * Packs a save as bytes with a few numbers beside them as text, and ranks two such commits by
 * parsing those numbers back, without opening the bytes. The constructor and CompareTo must
 * therefore agree on the keys.
 */
#include "game/profiles/profile_commit.h"

#include <compare>

#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/save/profile.h"
#include "platform/core/error.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace {

using Zevrin::Sync::ICommit;
namespace Field = Zevrin::CloudStorage::Constants::MetadataField;

constexpr const char* starsEarnedKey = "stars_earned";
constexpr const char* lifetimeRevenueKey = "lifetime_revenue";

// A missing key, a key without a value and text that is no number all end in the same FormatError.
int NumberIn(const ICommit& commit, const std::string& key) {
    const auto* text = commit.metadata.Find(key);
    const auto number = text ? Strings::ParseInt(text->value_or("")) : std::nullopt;
    if (!number) throw FormatError("The save's metadata has no number for " + key);
    return *number;
}

/// How far a save has come, the weightiest measure first.
struct Standing {
    explicit Standing(const ICommit& commit)
        : dataGeneration(NumberIn(commit, Field::DataGeneration)),
          starsEarned(NumberIn(commit, starsEarnedKey)),
          lifetimeRevenue(NumberIn(commit, lifetimeRevenueKey)) {}

    // The order of these members is the rule: the defaulted comparison goes through them as
    // declared. Generation 3 with 10 stars beats generation 2 with 500.
    int dataGeneration;
    int starsEarned;
    int lifetimeRevenue;

    auto operator<=>(const Standing&) const = default;
};

}  // namespace

ProfileCommit::ProfileCommit(const Profile& save) {
    data = save.ToBytes();
    metadata = {{starsEarnedKey, std::to_string(save.game.starsEarned)},
                {lifetimeRevenueKey, std::to_string(save.game.lifetimeRevenue)},
                {Field::DataGeneration, std::to_string(save.dataGeneration)},
                {Field::DataFormatInt, std::to_string(save.dataFormatInt)},
                {Field::AppVersion, Device::app().version}};
}

ICommit::Order ProfileCommit::CompareTo(const ICommit& remote) const {
    const auto order = Standing(*this) <=> Standing(remote);
    const int remoteFormat = NumberIn(remote, Field::DataFormatInt);
    if (remoteFormat > NumberIn(*this, Field::DataFormatInt)) {
        // If this build writes format 5 and the local save has 4, a remote 5 is merely newer, but
        // a remote 6 is more than this build can take.
        return remoteFormat > Globals::currentBuildVariation()->dataFormatInt
                   ? Order::OutdatedClient
                   : Order::RemoteIsNewer;
    }
    if (order == 0) return Order::Same;
    return order < 0 ? Order::RemoteIsNewer : Order::LocalIsNewer;
}
