/*
 * Drops a desk while the application still holds its checker and settings. The desk must
 * unsubscribe from the session and release it, and must give up its own references to the two
 * parts, which go on answering from the properties and the lot size.
 */
#include <gtest/gtest.h>

#include "support/References.h"
#include "tables/FakeSessionLink.h"
#include "trading/DeskBuilder.h"

namespace quillmark::test {
namespace {

TEST(TradeDesk, LetsGoOfTheSessionAndLeavesWhatTheApplicationHoldsUsable) {
    const auto session = std::make_shared<FakeSessionLink>();
    auto desk = makeDesk(20, {{"TP_87", "Y"}}, {.lotSize = 10});
    desk->tablesManager().setMode(QmkTableManagerMode::TABLES, session);
    const auto checker = qmkShare(&desk->permissionChecker());
    const auto settings = qmkShare(&desk->tradingSettings());
    desk.reset();

    EXPECT_TRUE(session->listeners.empty());
    EXPECT_EQ(session.use_count(), 1);
    EXPECT_EQ(referencesOf(*checker), 1);
    EXPECT_EQ(checker->checkCode87("X"), PermissionStatus::PERMISSION_ENABLED);
    EXPECT_EQ(settings->getBaseUnitSize("X", nullptr), 10);
}

}  // namespace
}  // namespace quillmark::test
