// A Windows application that includes <windows.h> before the public header, and names every enumerator
// whose name Windows also uses.

#include <windows.h>

#include <quillmark/Quillmark2.h>

static_assert(static_cast<int>(QmkUpdateType::UNKNOWN) == -1);
static_assert(static_cast<int>(QmkUpdateType::INSERT) == 0);
static_assert(static_cast<int>(QmkUpdateType::UPDATE) == 1);
static_assert(static_cast<int>(QmkUpdateType::DELETE) == 2);

static_assert(static_cast<int>(QmkTableColumnType::INTEGER) == 0);
static_assert(static_cast<int>(QmkTableColumnType::DOUBLE) == 1);
static_assert(static_cast<int>(QmkTableColumnType::STRING) == 2);
static_assert(static_cast<int>(QmkTableColumnType::DATE) == 3);
static_assert(static_cast<int>(QmkTableColumnType::BOOLEAN) == 4);

static_assert(static_cast<int>(QmkTableStatus::FAILED) == 3);
static_assert(static_cast<int>(QmkTableManagerMode::NONE) == 0);
static_assert(static_cast<int>(TimeZoneCode::LOCAL) == 1);
static_assert(static_cast<int>(QmkTimeframeUnit::MINUTE) == 1);
static_assert(static_cast<int>(QmkResponseType::COMMAND) == 10);
static_assert(static_cast<int>(QmkSessionStatusCode::CONNECTED) == 3);

int main() {
    // Windows' own types stay what they were.
    const DOUBLE ratio = 0.5;
    const BOOLEAN yes = TRUE;
    const auto session = qmkAdopt(CQmkTransport::createSession());
    return session && yes && ratio > 0 && !qmkAdopt(session->getRequestFactory()) ? 0 : 1;
}
