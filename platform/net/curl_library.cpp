/*
 * Opens libcurl at the first call of Curl, fills the function table by looking up C names, sets
 * the library up, and returns that same table from then on.
 */
#include "platform/net/curl_library.h"

#include "platform/runtime/shared_library.h"

namespace detail {
namespace {

/// The soname of the interface that the headers describe, which has been the same since 2006.
constexpr const char* curlSoname = "libcurl.so.4";

// Each name must match its field: the compiler cannot tell a wrong one, as the look-up is by text.
CurlFunctions Load(const SharedLibrary& library) {
    CurlFunctions curl{
        .globalInit = library.Find("curl_global_init"),
        .multiInit = library.Find("curl_multi_init"),
        .multiCleanup = library.Find("curl_multi_cleanup"),
        .multiAddHandle = library.Find("curl_multi_add_handle"),
        .multiRemoveHandle = library.Find("curl_multi_remove_handle"),
        .multiPerform = library.Find("curl_multi_perform"),
        .multiPoll = library.Find("curl_multi_poll"),
        .multiInfoRead = library.Find("curl_multi_info_read"),
        .easyInit = library.Find("curl_easy_init"),
        .easyCleanup = library.Find("curl_easy_cleanup"),
        .easySetopt = library.Find("curl_easy_setopt"),
        .easyGetinfo = library.Find("curl_easy_getinfo"),
        .easyStrerror = library.Find("curl_easy_strerror"),
        .slistAppend = library.Find("curl_slist_append"),
        .slistFreeAll = library.Find("curl_slist_free_all"),
        .url = library.Find("curl_url"),
        .urlCleanup = library.Find("curl_url_cleanup"),
        .urlSet = library.Find("curl_url_set"),
        .urlGet = library.Find("curl_url_get"),
        .free = library.Find("curl_free"),
    };
    // Must come before other libcurl calls, and does, as nobody has the table yet.
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlFunctions& Curl() {
    // Static, so the library stays open while its functions are in use. If loading throws, the
    // next call tries again.
    static const SharedLibrary library(curlSoname);
    static const CurlFunctions functions = Load(library);
    return functions;
}

}  // namespace detail
