#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// The game keeps its state in statics, so each of several tests gets a process of its own.
class OneProcessPerTest : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessPerTest(const char* program) : program_(program) {}

  void OnTestProgramStart(const testing::UnitTest& all) override {
    if (all.test_to_run_count() <= 1) return;
    std::vector<std::string> failed;
    for (const std::string& name : SelectedNames(all)) {
      if (!PassesAlone(name)) failed.push_back(name);
    }
    for (const std::string& name : failed) std::printf("FAILED: %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", all.test_to_run_count() - failed.size(), failed.size());
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }

 private:
  static std::vector<std::string> SelectedNames(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *all.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
      }
    }
    return names;
  }

  bool PassesAlone(const std::string& name) const {
    const std::string filter = "--gtest_filter=" + name;
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      execl("/proc/self/exe", program_, filter.c_str(), "--gtest_brief=1", nullptr);
      _exit(EXIT_FAILURE);
    }
    int status = 1;
    waitpid(child, &status, 0);
    return status == 0;
  }

  const char* program_;
};

}  // namespace

#ifdef MACHINAKA_SANITIZE
/// The graphics driver keeps some memory in its statics for good. Were it unloaded, LeakSanitizer
/// would find that memory without an owner, so it stays.
extern "C" int dlclose(void*) { return 0; }

/// Font patterns point at their entries by offsets, which LeakSanitizer cannot follow, so the
/// patterns that the font cache keeps for good look lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

/// The sanitizer's record of the thread-local blocks that loaded libraries take can come to hold
/// a range that is no longer theirs (one starting near address zero), and the leak checker faults
/// on it while it scans at exit. The blocks are heap memory that each thread's own table points
/// at, so they are still scanned without the record.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest(argv[0]));
  return RUN_ALL_TESTS();
}
