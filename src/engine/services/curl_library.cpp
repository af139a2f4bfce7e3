/*
 * Binds the curl functions at run time, so that nothing here calls them by their linked names. The
 * first call to Get loads the library, has FindAll fill the table of function pointers and keeps
 * it for the rest of the process. Transfer and the Url checks call curl through that table.
 */
#include "engine/services/curl_library.hpp"

#include "engine/base/system_library.hpp"
#include "engine/services/http.hpp"

namespace engine {
namespace {

/// The library's name for the loader, of the major version that the headers describe.
constexpr const char* kLibraryName = "libcurl.so.4";

// A function added to the struct needs its line here too, or nothing looks it up.
void FindAll(const SystemLibrary& library, CurlLibrary& curl) {
  library.Find("curl_easy_init", curl.easy_init);
  library.Find("curl_easy_cleanup", curl.easy_cleanup);
  library.Find("curl_easy_setopt", curl.easy_setopt);
  library.Find("curl_easy_getinfo", curl.easy_getinfo);
  library.Find("curl_easy_strerror", curl.easy_strerror);
  library.Find("curl_multi_init", curl.multi_init);
  library.Find("curl_multi_cleanup", curl.multi_cleanup);
  library.Find("curl_multi_add_handle", curl.multi_add_handle);
  library.Find("curl_multi_remove_handle", curl.multi_remove_handle);
  library.Find("curl_multi_perform", curl.multi_perform);
  library.Find("curl_multi_poll", curl.multi_poll);
  library.Find("curl_multi_info_read", curl.multi_info_read);
  library.Find("curl_slist_append", curl.slist_append);
  library.Find("curl_slist_free_all", curl.slist_free_all);
  library.Find("curl_url", curl.url);
  library.Find("curl_url_cleanup", curl.url_cleanup);
  library.Find("curl_url_set", curl.url_set);
  library.Find("curl_url_get", curl.url_get);
  library.Find("curl_free", curl.free);
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // A static local is initialised once, even when threads race to it. If opening throws, it stays
  // uninitialised and the next call tries again.
  static const CurlLibrary curl = SystemLibrary::Load<CurlLibrary>(
      kLibraryName, "The network library", FindAll,
      [](const char* reason) { return HttpError(HttpError::Kind::Connection, reason); });
  return curl;
}

}  // namespace engine
