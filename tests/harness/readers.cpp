/*
 * Feeds bytes to the program's parsers and finds out whether they are taken, refused or
 * mishandled. Each entry of the table pairs sound samples with a read function, and
 * InputReader::Read sorts what comes out of it: a FormatError or ArgumentError with a message is a
 * refusal, and anything else thrown goes on to the caller. The read functions therefore throw
 * std::logic_error for a broken promise, so that it cannot pass for a refusal. Some go further
 * than parsing and use the result, or start the app with it.
 */
#include "tests/harness/readers.h"

#include <fstream>

#include "app/settings.h"
#include "family/accounts/access/jwt_token_decoder.h"
#include "family/accounts/access/shared_login_users.h"
#include "family/accounts/backend/login_errors.h"
#include "family/accounts/oauth/auth_token_listener.h"
#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/oauth/token_reply.h"
#include "family/accounts/session/account_records.h"
#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/family_manager.h"
#include "family/shell/video/subtitles.h"
#include "game/content/packs/asset_bundle_meta.h"
#include "game/profiles/profile_commit.h"
#include "game/save/account.h"
#include "game/save/legacy/save_collection.h"
#include "game/save/local_settings.h"
#include "game/save/save_manager.h"
#include "platform/audio/asset_bundle.h"
#include "platform/device/device.h"
#include "platform/net/web_address.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/text/url.h"
#include "services/cloudstorage/answer_readers.h"
#include "tests/harness/child.h"
#include "tests/harness/harness.h"
#include "tests/harness/small_pack.h"

namespace {

using Inputs = std::vector<std::string>;
using Zevrin::OAuth::AuthorizationToken;

/// Time enough for the framework to start and to hand over to the game.
constexpr double launchSeconds = 0.25;

/// Without waiting for the disk.
void Put(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so a reader that opens the
    // file next finds the bytes in it.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// For bytes that could be meant for any of several readers: refused only if all refuse them.
template <class... Readers>
void ReadAsAny(const std::string& bytes, Readers... readers) {
    const auto accepts = [&](auto reader) {
        try {
            reader(bytes);
            return 1;
        } catch (const FormatError&) {
        } catch (const ArgumentError&) {
        }
        return 0;
    };
    // A + and not an ||, which would stop at the first reader that accepts: here the later ones
    // run too. If one of four accepts, the sum is 1 and the input is taken.
    if ((accepts(readers) + ...) == 0) throw FormatError("No reader takes it");
}

template <class Record>
void ReadRecord(const std::string& text) {
    WriteJson(ReadJson<Record>(text));
}

Inputs SaveSamples(Harness&) {
    return {StartChild(Language::US_English, {.stars = 12})->ToBytes(), WriteJson(Profile()),
            R"({"saveGameVersion": "6.0.7"})"};
}

void ReadSave(Harness&, const std::string& bytes) {
    using namespace Tumo::SaveManagment;
    // Reads, commits, reads the commit again and compares the two commits. A mismatch is a
    // logic_error, which ReadAsAny lets through even if another reader would accept the bytes.
    const auto readProfile = [](const std::string& text) {
        const auto save = SaveManager::ReadProfileFromBytes(text);
        if (!save) throw FormatError("Not a save");
        const ProfileCommit commit(*save);
        const auto again = SaveManager::ReadProfileFromBytes(commit.data);
        if (!again || commit.CompareTo(ProfileCommit(*again)) != ProfileCommit::Order::Same)
            throw std::logic_error("What was read does not survive being saved");
        // Whatever play time the preferences hold under this save's id would otherwise outlast the
        // input.
        Preferences::Delete(Profile::PlayTimeKey(save->fileId));
    };
    ReadAsAny(bytes, readProfile, ReadRecord<v3::Account>, ReadRecord<v3::LocalSettings>,
              ReadRecord<v2::SaveCollection>);
}

Inputs PreferenceSamples(Harness& harness) {
    harness.Launch();
    harness.RunFor(launchSeconds);
    harness.Await(ZevrinFamilyManager::Instance->ProfileManager->SynchronizedCreate("Ada"));
    Preferences::SetFloat("volume", 0.5f);
    Preferences::Save();
    return {Files::ReadBytes(Folders::platform() / "preferences.json")};
}

void ReadPreferences(Harness& harness, const std::string& bytes) {
    const auto folder = Folders::platform();
    // The order matters: the app is down before its file is replaced, so it cannot write over
    // these bytes, and the spare goes too, so the next start has just this file to read.
    harness.QuitApp();
    Put(folder / "preferences.json", bytes);
    Files::Delete(folder / "preferences.spare.json");
    harness.StartApp();
    harness.Launch();
    harness.RunFor(launchSeconds);
    // Spoiled preferences are no reason not to start, so nothing is refused here: a family manager
    // that is missing or not initialized once launchSeconds, 15 frames, have passed is a failure.
    if (!ZevrinFamilyManager::Instance || !ZevrinFamilyManager::Instance->Initialized())
        throw std::logic_error("The app does not start: " + harness.log().back().text);
}

Inputs SettingsSamples(Harness&) {
    return {WriteJson(Settings(), {.indented = true})};
}

void ReadSettings(Harness& harness, const std::string& bytes) {
    const auto file = harness.temporaryFolder() / "settings.json";
    Put(file, bytes);
    Settings::Read(file);
}

Inputs PackSamples(Harness&) {
    return {SmallPack(1).bytes};
}

void ReadPack(Harness&, const std::string& bytes) {
    const auto pack = AssetBundle::OpenFromMemory(bytes);
    if (!pack) throw FormatError("Not a pack");
    for (const std::string& name : pack->assetNames()) {
        // An asset that gives no clip is passed over; the others are decoded, so that spoiled
        // sound data inside a sound pack is met too.
        if (const auto clip = pack->LoadClip(name)) clip->Decode();
    }
    pack->Close();
}

Inputs MetaSamples(Harness&) {
    return {SmallPack(1).meta};
}

void ReadMeta(Harness&, const std::string& bytes) {
    const auto meta = ReadJson<AssetBundleMeta>(bytes);
    for (const auto& [folder, names] : meta.manifest) meta.GetAllFilesAtPath(folder);
    meta.Matches(meta.ToString());
    meta.requiredMegabytes();
    WriteJson(meta);
}

Inputs LinkSamples(Harness&) {
    return {"tumo://signed-in?code=a%20b&state=c+d&error=access_denied#top",
            "tumo:open?referrerApp=com.zevrin.other&referrerProfile=1&bypass-sls=true&QA=true",
            "http://user@[::1]:8400/signed-in?testDomain=stub"};
}

void ReadLink(Harness& harness, const std::string& bytes) {
    if (const auto url = Url::Parse(bytes)) Url::BuildQuery(Url::ParseQuery(url->query));
    if (const auto address = WebAddress::Parse(bytes)) address->isLoopback();
    // Result brings out a failure that the task holds, which would go unseen if the task were
    // dropped.
    Zevrin::OAuth::AuthTokenListener([](const auto&) {}).OnDeepLinkActivated(bytes).Result();

    // The same link now goes in by both doors: first as the one that the app is launched with,
    // which must be set before StartApp, then raised as one that arrives while it runs.
    harness.commandLine.runtime.launchUrl = bytes;
    harness.StartApp();
    harness.Launch();
    harness.RunFor(launchSeconds);
    Device::onDeepLink.Raise(bytes);
    harness.RunFrames();
}

// The exp of the sample is the very second of the harness's default startTime, so on that clock
// the token is at the edge of running out.
Inputs TokenSamples(Harness&) {
    // {"alg":"none"} and {"sub":"ada","exp":1757494800}
    const std::string jwt = "eyJhbGciOiJub25lIn0.eyJzdWIiOiJhZGEiLCJleHAiOjE3NTc0OTQ4MDB9.c2ln";
    return {jwt, WriteJson(AuthorizationToken{.access_token = jwt,
                                              .expires_in = 3600,
                                              .issued_at = DateTime::Now().ticks(),
                                              .refresh_token = "again"})};
}

void ReadToken(Harness&, const std::string& bytes) {
    ReadAsAny(bytes, JWTTokenDecoder::Decode, [](const std::string& reply) {
        AuthorizationToken token;
        token.Refresh(Zevrin::OAuth::ParseFromJson<AuthorizationToken>(reply));
        // Once a token is held, these are asked at every start, and must not throw.
        try {
            token.Expired();
            token.ToString();
        } catch (const Error& error) {
            // A FormatError from these calls would count as a refusal, so an Error of whatever
            // kind is turned into a logic_error.
            throw std::logic_error(error.what());
        }
        // A reply can parse well and still be refused here, if its access_token is no JWT.
        JWTTokenDecoder::Decode(token.access_token);
    });
}

Inputs AnswerSamples(Harness&) {
    return {R"({"file": "c2F2ZQ==", "metadata": {"md5hash": "1", "stars_earned": "5"}})",
            R"({"pathToResource": "a/state", "metadata": {"md5hash": "2"}})",
            R"({"inventory": {"a/state": {"md5hash": "3", "Size": 7}}})",
            R"({"Token": "https://store.example/a/state?sig=abc"})",
            R"({"access_token": "c", "expires": 1, "user": {"uuid": "u", "username": "stub_user_1",
                "name": null, "avatar": {"url": "a.png", "width": 64}}})",
            R"({"error": "no", "errorCode": 214, "timestamp": 1, "fields": {"a": "b"}})"};
}

void ReadAnswer(Harness&, const std::string& bytes) {
    using namespace Zevrin::CloudStorage;
    ReadAsAny(bytes, ParseReadResult, ParseUpdateResult, ParseListResult, ParseMetadataResult,
              ParseSasResult, ZevrinBackendException::Parse, ReadRecord<UserData>,
              ReadRecord<AuthenticateData>, ReadRecord<SharedLoginUsersList>);
}

Inputs SubtitleSamples(Harness&) {
    // Between them the two have times with and without hours, hours beyond 99, both line endings,
    // a cue setting and letters outside ASCII.
    return {
        "WEBVTT\n\n00:01.000 --> 00:02.500 line:90%\nHello\nthere\n\n"
        "cue\n01:00:03.000 --> 01:00:04.000\nBlåbær\n",
        "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n"
        "2\r\n100:00:03,000 --> 100:00:04,000\r\nBye\r\n"};
}

void ReadSubtitles(Harness&, const std::string& bytes) {
    const auto play = [&](SubtitleParser&& parser) {
        parser.LoadFromString(bytes);
        for (const SubtitleBlock& cue : parser.LoadText(bytes)) parser.GetForTime(cue.To);
    };
    play(SRTParser());
    play(VTTParser());
}

}  // namespace

bool InputReader::Read(Harness& harness, const std::string& bytes) const {
    const auto refusal = [](const Error& error) {
        // Thrown from inside a handler, this is not caught by the other handler of the same try,
        // so it reaches the caller.
        if (*error.what() == '\0') throw std::logic_error("A refusal gives no reason");
        return false;
    };
    try {
        read(harness, bytes);
        return true;
    } catch (const FormatError& error) {
        return refusal(error);
    } catch (const ArgumentError& error) {
        return refusal(error);
    }
}

std::span<const InputReader> InputReaders() {
    // Static, since the span returned below points into it.
    static constexpr InputReader readers[]{
        {"saves", SaveSamples, ReadSave},
        {"preferences", PreferenceSamples, ReadPreferences, true},
        {"settings", SettingsSamples, ReadSettings},
        {"packs", PackSamples, ReadPack},
        {"metas", MetaSamples, ReadMeta},
        {"links", LinkSamples, ReadLink, true},
        {"tokens", TokenSamples, ReadToken},
        {"answers", AnswerSamples, ReadAnswer},
        {"subtitles", SubtitleSamples, ReadSubtitles},
    };
    return readers;
}
