#include "engine/services/curl_library.hpp"

#include <dlfcn.h>

#include <string>

#include "engine/services/http.hpp"

namespace engine {
namespace {

/// The library's name for the loader, of the major version that the headers describe.
constexpr const char* kLibraryName = "libcurl.so.4";

template <class Function>
void Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) {
    throw HttpError(HttpError::Kind::Connection, std::string("The network library lacks ") + name);
  }
}

CurlLibrary Open() {
  // Never closed: a library that was opened once stays for the rest of the process.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    throw HttpError(HttpError::Kind::Connection,
                    std::string("The network library cannot be opened: ") + dlerror());
  }
  CurlLibrary curl{};
  Find(library, "curl_easy_init", curl.easy_init);
  Find(library, "curl_easy_cleanup", curl.easy_cleanup);
  Find(library, "curl_easy_setopt", curl.easy_setopt);
  Find(library, "curl_easy_getinfo", curl.easy_getinfo);
  Find(library, "curl_easy_strerror", curl.easy_strerror);
  Find(library, "curl_multi_init", curl.multi_init);
  Find(library, "curl_multi_cleanup", curl.multi_cleanup);
  Find(library, "curl_multi_add_handle", curl.multi_add_handle);
  Find(library, "curl_multi_remove_handle", curl.multi_remove_handle);
  Find(library, "curl_multi_perform", curl.multi_perform);
  Find(library, "curl_multi_poll", curl.multi_poll);
  Find(library, "curl_multi_info_read", curl.multi_info_read);
  Find(library, "curl_slist_append", curl.slist_append);
  Find(library, "curl_slist_free_all", curl.slist_free_all);
  Find(library, "curl_url", curl.url);
  Find(library, "curl_url_cleanup", curl.url_cleanup);
  Find(library, "curl_url_set", curl.url_set);
  Find(library, "curl_url_get", curl.url_get);
  Find(library, "curl_free", curl.free);
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary curl = Open();
  return curl;
}

}  // namespace engine
