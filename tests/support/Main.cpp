#include <gmock/gmock.h>

#include <thread>

#include "support/ThreadLeakCheck.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A runtime may start a thread of its own with the process's second, as ThreadSanitizer does: let that
    // happen before the first test counts.
    std::thread([] {}).join();
    testing::UnitTest::GetInstance()->listeners().Append(new quillmark::test::ThreadLeakCheck);
    return RUN_ALL_TESTS();
}
