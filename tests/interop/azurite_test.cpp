/*
 * Takes a saved file through creating, reading, updating and deleting against Azurite, a blob
 * store running as a process of its own. The Azurite class shares an account key with that process
 * and signs addresses with it, which the grant service gives out on the backend's behalf. The test
 * first makes the container, then works through the storage service alone, and checks that stale
 * or repeated writes are refused.
 */
#include <openssl/hmac.h>

#include "platform/crypto/crypto.h"
#include "platform/net/http.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/cloudstorage/sas/cloud_storage_sas_service.h"
#include "tests/backend/grant_service.h"
#include "tests/harness/app_test.h"
#include "tests/interop/peer_process.h"

namespace {

using namespace Zevrin::CloudStorage;
using namespace std::string_literals;

/// A real blob store, with an account of its own, that signs addresses as Azure documents it.
class Azurite final : public IGrantingStore {
public:
    std::string Sign(const std::string& name, char permission) override {
        const std::string allowed(1, permission);
        // Each line has a fixed place, so the empty ones for unused fields must stay. The store
        // works out the same text from the query, and any difference between the two makes it
        // refuse the signature.
        const std::string signature =
            SignLines({allowed, "", expiry, "/blob" + container + '/' + name, "", "", "", version,
                       "b", "", "", "", "", "", ""});
        return peer_.url() + container + '/' + name + '?' +
               Url::BuildQuery({{"sv", version},
                                {"se", expiry},
                                {"sr", "b"},
                                {"sp", allowed},
                                {"sig", signature}});
    }

    HttpRequest CreateContainer() const {
        // This signs for the account instead of one blob, as a blob's signature cannot create a
        // container. The last, empty line gives the text the line break it must end with.
        const std::string signature =
            SignLines({account, "c", "b", "c", "", expiry, "", "", version, ""});
        return {.method = "PUT",
                .url = peer_.url() + container + '?' +
                       Url::BuildQuery({{"restype", "container"},
                                        {"sv", version},
                                        {"se", expiry},
                                        {"ss", "b"},
                                        {"srt", "c"},
                                        {"sp", "c"},
                                        {"sig", signature}})};
    }

private:
    static inline const std::string account = "tumo";
    // The account comes first in the path because the store is reached by its address, not by a
    // host name for each account. The same path is part of what Sign signs.
    static inline const std::string container = "/tumo/saves";
    static inline const std::string version = "2018-11-09";
    // So far ahead that no simulated clock in a test gets past it.
    static inline const std::string expiry = "2999-01-01T00:00:00Z";

    std::string SignLines(const std::vector<std::string>& lines) const {
        const std::string text = Strings::Join(lines, "\n");
        unsigned char mac[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        // The key goes in as raw bytes, while the store is given the same key in Base64. SHA-256
        // fills 32 bytes of the buffer, and only those are encoded.
        HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &size);
        return Crypto::ToBase64(std::string(mac, mac + size));
    }

    // It must stay above the process, whose environment is made from it: members are initialised
    // in the order of their declaration.
    std::string key_ = Crypto::RandomBytes(32);
    // Port 0 lets the system pick a free one, so peer_.url() is the only way to learn the address.
    PeerProcess peer_{{
        .script = "azurite/dist/src/blob/main.js",
        .arguments = {"--blobHost", "127.0.0.1", "--blobPort", "0", "--inMemoryPersistence",
                      "--disableTelemetry"},
        .environment = {"AZURITE_ACCOUNTS=" + account + ':' + Crypto::ToBase64(key_)},
    }};
};

class AzuriteTest : public AppTest {
protected:
    /// Simulated time runs ahead of the peer's, so neither requests nor waits may depend on it.
    template <class T>
    T Finish(Task<T> task) {
        return Await(std::move(task), 600);
    }

    // Looks for the code inside the message. An exception of another type is not caught, and fails
    // the test by itself.
    void ExpectRefusal(auto task, int status, const std::string& code) {
        try {
            Finish(task);
            ADD_FAILURE() << "Not refused with " << code;
        } catch (const CloudStorageBackendException& error) {
            EXPECT_EQ(error.statusCode, HttpStatusCode{status});
            EXPECT_THAT(error.message(), testing::HasSubstr(code));
        }
    }

    // Declared before the backend, so it is destroyed after the backend and the grant service that
    // was given it.
    Azurite azurite;
    Backend backend;
};

TEST_F(AzuriteTest, AFileLivesItsWholeLifeInARealBlobStore) {
    Finish(Http::Send(azurite.CreateContainer()));
    backend.Add<GrantService>(azurite);
    const auto storage = SasProvider::CloudStorageSasService::WithAuthToken("t", backend.url(), 0);
    const std::string path = "child/com.zevrin.tumo/state";
    // Ten bytes that text handling would spoil: a zero, one that is not valid UTF-8, and a line
    // break. Without the suffix s the string would end at the zero and be empty.
    const std::string bytes = "\0\xFF\r\n first"s;
    ExpectRefusal(storage->Read(path), 404, "BlobNotFound");

    const auto created = Finish(storage->Create(
        {.file = bytes,
         .metadata = MetadataMap{{"data_generation", "1"}, {"app_version", "7.0.0 (1)"}}},
        path));
    // The identifier keeps the quotation marks of an entity tag.
    EXPECT_THAT(created.GetIdentifier(), testing::MatchesRegex("\".+\""));
    const auto read = Finish(storage->Read(path));
    EXPECT_EQ(read.file, bytes);
    EXPECT_EQ(read.GetIdentifier(), created.GetIdentifier());
    EXPECT_EQ(read.GetAppVersion(), "7.0.0 (1)");
    EXPECT_EQ(read.GetContentMD5(), Crypto::ToBase64(Crypto::Md5(bytes)));
    // Creating does not overwrite. The refusal is one of permission, not a report that the file
    // exists.
    ExpectRefusal(storage->Create({.file = "again"}, path), 403, "Authorization");

    const auto updated = Finish(storage->Update({.identifier = read.GetIdentifier(),
                                                 .file = "second",
                                                 .metadata = MetadataMap{{"data_generation", "2"}}},
                                                path));
    // The metadata alone must show the update: the new identifier, and a length of 6 for "second".
    const auto peeked = Finish(storage->GetMetadata(path));
    EXPECT_EQ(peeked.GetIdentifier(), updated.GetIdentifier());
    EXPECT_EQ(peeked.DataGeneration(), 2);
    EXPECT_EQ(peeked.GetContentLength(), "6");
    EXPECT_EQ(peeked.GetLastModifiedDateTime().kind(), DateTimeKind::Utc);
    // An update replaces the metadata as a whole, so an entry that it leaves out is gone.
    EXPECT_FALSE(peeked.metadata.Contains("app_version"));

    // The identifier from the creation went out of date with the update. Neither writing nor
    // deleting with it may succeed, and the file must still hold "second" afterwards.
    ExpectRefusal(storage->Update({.identifier = created.GetIdentifier(), .file = "stale"}, path),
                  412, "ConditionNotMet");
    ExpectRefusal(storage->Delete(path, created.GetIdentifier()), 412, "ConditionNotMet");
    EXPECT_EQ(Finish(storage->Read(path)).file, "second");

    Finish(storage->Delete(path, updated.GetIdentifier()));
    // Only the number is looked for here, unlike the named code that reading a missing file gives.
    ExpectRefusal(storage->GetMetadata(path), 404, "404");
    // The file is already gone, and this must still finish without an exception.
    Finish(SafeDelete(storage, path));
}

}  // namespace
