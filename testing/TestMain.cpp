#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/foundation/ProcessState.h"

namespace {

// Every process-wide value (shared instances, settable presets, the main
// queue and its clock) goes back to its initial state before each test, so
// tests never see each other's leftovers.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform::resetProcessState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { platform::resetProcessState(); }
};

// Each test process writes its files into a folder of its own, so test
// programs run at the same time (from several checkouts, or ctest -j) never
// read or remove each other's files under fixed names.
class PrivateTemporaryFolder {
 public:
  PrivateTemporaryFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "keyloom-tests-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) {
      std::perror("cannot make a temporary folder for the tests");
      return;
    }
    folder_ = pattern;
    // Open to every user, as the system's own temporary folder is: some tests
    // write as other users.
    std::filesystem::permissions(folder_, std::filesystem::perms::all | std::filesystem::perms::sticky_bit, error);
    ::setenv("TMPDIR", folder_.c_str(), 1);
    ::setenv("TEST_TMPDIR", folder_.c_str(), 1);
  }
  ~PrivateTemporaryFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
  PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  const PrivateTemporaryFolder temporaries;
  ::testing::InitGoogleMock(&argc, argv);
  platform::enableTestMode();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  const int result = RUN_ALL_TESTS();
  return result;
}
