// Every test starts from the program's start: a GoogleTest listener, registered here once,
// puts the library's globals back to the values they had before the first test, rebuilds the
// game object with its defaults and resets the headless backend before each test. So the
// test binary passes when run whole in one process, as it does one test per process.
#include <gtest/gtest.h>
#include "StartValues.h"

namespace {

class FreshState : public ::testing::EmptyTestEventListener {
    StartValues start;

    // Before any test has run, every global holds its initial value.
    void OnTestProgramStart(const ::testing::UnitTest&) override { start.Take(); }

    void OnTestStart(const ::testing::TestInfo&) override {
        start.Restore();
        I_SetDataFolder("");   // beside the executable again
        I_SetImageLimit(I_HeadlessImageSide, I_HeadlessImageSide);
        I_ForgetAssetReports();
        HL_Reset();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return true;
}();

}  // namespace
