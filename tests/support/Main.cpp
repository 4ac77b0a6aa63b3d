#include <gmock/gmock.h>

#include "support/ThreadLeakCheck.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new quillmark::test::ThreadLeakCheck);
    return RUN_ALL_TESTS();
}
