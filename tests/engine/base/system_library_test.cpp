/*
 * Looks up a real function in the C library, then checks the errors for a missing function and a
 * missing library.
 */
#include "engine/base/system_library.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SystemLibrary, FindsFunctionsAndNamesWhatIsMissing) {
  const SystemLibrary c("libc.so.6", "The C library");
  int (*absolute)(int) = nullptr;
  c.Find("abs", absolute);
  EXPECT_EQ(absolute(-3), 3);

  void (*missing)() = nullptr;
  try {
    c.Find("no_function_of_this_name", missing);
    // Reached only if Find did not throw, as a plain try block would otherwise pass unnoticed.
    ADD_FAILURE() << "a missing function was found";
  } catch (const LibraryError& error) {
    EXPECT_STREQ(error.what(), "The C library lacks no_function_of_this_name");
  }

  try {
    const SystemLibrary none("libno-library-of-this-name.so.1", "The test library");
    ADD_FAILURE() << "a missing library was opened";
  } catch (const LibraryError& error) {
    // Only the parts that are sure are matched, as the system words the rest.
    EXPECT_THAT(error.what(), StartsWith("The test library cannot be opened: "));
    EXPECT_THAT(error.what(), HasSubstr("libno-library-of-this-name.so.1"));
  }
}

}  // namespace
}  // namespace engine
