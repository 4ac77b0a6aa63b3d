/*
 * Checks what a desk permits for an instrument, given the kind of system, the server's properties
 * and the instrument's own permission list and status. answersOf joins the answers into one
 * string, so a case fits on a line and shows how one code affects the checks that depend on it.
 * The table cases set the properties, fill the defaults and then ask, in that order, since a
 * permission once found is kept.
 */
#include <gtest/gtest.h>

#include <thread>

#include "common/Index.h"
#include "trading/DeskBuilder.h"

namespace quillmark::test {
namespace {

using Checker = IQmkPermissionChecker;

/// One character for each check, in the order of the interface: + enabled, - disabled, . hidden. The groups
/// are codes 88 and 87, 86, 94, 98 and 107, contingency, 89 and net quantity, and the rest.
std::string answersOf(Checker& checker, const char* instrument) {
    using Check = PermissionStatus (Checker::*)(const char*);
    const std::vector<std::vector<Check>> groups = {
        {&Checker::checkCode88, &Checker::hiddenCheckA, &Checker::checkCode87, &Checker::checkCode88Gated,
         &Checker::hiddenCheckB, &Checker::checkCode87Gated88},
        {&Checker::checkCode86, &Checker::checkCode86Or87, &Checker::checkCode87B},
        {&Checker::checkCode94, &Checker::checkCode94Gated, &Checker::checkCode94GatedB},
        {&Checker::checkCode98, &Checker::checkCode107, &Checker::checkCode98B},
        {&Checker::checkContingencyA, &Checker::checkContingencyB, &Checker::checkContingencyC,
         &Checker::checkContingencyD, &Checker::checkContingencyE},
        {&Checker::checkCode89, &Checker::checkNetQuantity},
        {&Checker::hiddenCheckC, &Checker::hiddenCheckD, &Checker::checkNetQuantityGatedA,
         &Checker::checkNetQuantityGatedB, &Checker::checkNetQuantityGatedC},
    };
    std::string answers;
    for (const auto& group : groups) {
        if (!answers.empty()) answers += ' ';
        // The status runs from -2 for hidden to 1 for enabled, so adding 2 makes it an index into
        // the four characters. A ? would mean -1, which no case expects.
        for (const Check check : group) answers += ".?-+"[static_cast<int>((checker.*check)(instrument)) + 2];
    }
    return answers;
}

// An accounts table filled by the test. Rows are reached through size and getRow; the column and
// cell members are stubs, so code that reads by cell finds nothing here.
struct Accounts final : TThreadSafeAddRefImpl<IQmkAccountsTableResponseReader> {
    int size() override { return countOf(rows); }
    IQmkAccountRow* getRow(int index) override { return handOutAt(rows, index); }
    IQmkTableColumnCollection* getColumns() override { return nullptr; }
    const void* getCell(int, int) override { return nullptr; }
    bool isCellValid(int, int) override { return false; }
    QmkTableType getType() override { return QmkTableType::ACCOUNTS; }

    std::vector<QmkRef<AccountRow>> rows;
};

TEST(PermissionChecker, AnswersFromThePropertiesTheirDefaultsAndTheInstrumentsList) {
    // The list holds pairs of code and flag and goes before the properties. In "list denies" the
    // later 87,N beats 87,Y, and in "list grants" Yes opens 86 although TP_86 is N. A code left
    // without a flag at the end is dropped, but a flag of n or a code of x also robs the 86,N
    // behind it of its effect.
    const struct {
        const char* name;
        int systemType;
        // For a permission, a lower-case y or an empty text refuses, as "lower case" shows. The
        // prefix is TP_ for system type 20 and CP_ for 22.
        Properties properties;
        const char* list;
        // With C, code 88 is refused even if the list says 88,Y, and the checks gated by it are
        // hidden, while 86 and 94 stay open. Type 22 disregards both status and list: its 88 is
        // open despite 88,N and C.
        const char* status;
        // An unknown name is refused throughout, but null and the empty text mean no instrument,
        // so the 87,N of X has no effect there. Type 24 hides the checks even for an unknown name.
        const char* asked;
        const char* answers;
    } cases[] = {
        {"defaults", 20, {}, "", "O", "X", "+.++.+ +++ +++ --- +++++ ++ ....."},
        {"unknown name", 20, {}, "", "O", "Y", "------ --- --- --- ----- -- -----"},
        {"type 24", 24, {{"DP_88", "Y"}}, "", "O", "Y", "...... ... ... ... ..... .. ....."},
        {"lower case",
         20,
         {{"TP_88", "y"}, {"TP_86", ""}},
         "",
         "O",
         "X",
         "-.+... --+ +++ --- ----- ++ ....."},
        {"list denies", 20, {}, "94,N,87,Y,87,N", "O", "X", "+.-... ++- ... --- +++++ ++ ....."},
        {"list grants",
         20,
         {{"TP_86", "N"}},
         "86,Yes,98,Y,89,N",
         "O",
         "X",
         "+.++.+ +++ +++ --- +++++ ++ ....."},
        {"second stage", 20, {}, "171,N", "O", "X", "-.+... -++ ... --- +++++ ++ ....."},
        {"list cut short", 20, {}, "87,N,86", "O", "X", "+.-+.- ++- +++ --- +++++ ++ ....."},
        {"bad flag", 20, {}, "88,n,86,N", "O", "X", "+.++.+ +++ +++ --- +++++ ++ ....."},
        {"bad code", 20, {}, "x,N,86,N", "O", "X", "+.++.+ +++ +++ --- +++++ ++ ....."},
        {"closed", 20, {{"TP_107", "Y"}}, "88,Y", "C", "X", "-.+... +++ +++ -+- +++++ ++ ....."},
        {"no name", 20, {{"TP_98", "Y"}}, "87,N", "", nullptr, "+.++.+ +++ +++ +-+ +++++ ++ ....."},
        {"171 only", 20, {{"TP_172", "N"}}, "", "O", "X", "+.+... +++ ... --- +++++ ++ ..+++"},
        {"171 only, no name", 20, {{"TP_172", "N"}}, "", "O", "", "+.++.+ +++ +++ --- +++++ ++ ..+++"},
        {"flags",
         20,
         {{"OCO_DISABLED", "Yes"}, {"NET_QTY_ORDR_DISABLED", "Y"}, {"TP_172", "N"}},
         "",
         "O",
         "",
         "+.++.+ +++ +++ --- ..... +- ..---"},
        {"type 22",
         22,
         {{"CP_88", "Y"}, {"CP_94", "Y"}, {"CP_87", "Y"}},
         "88,N,86,Y",
         "C",
         "X",
         "+.-+.- --- +-- --- ----- -+ ....."},
    };
    for (const auto& each : cases) {
        const auto desk = makeDesk(each.systemType, each.properties,
                                   {.permissionList = each.list, .tradingStatus = each.status});
        // Without the defaults a code that has no property is refused, and the first case would
        // lose most of its plus signs.
        desk->permissionChecker().fillDefaultPermissions();
        EXPECT_EQ(answersOf(desk->permissionChecker(), each.asked), each.answers) << each.name;
    }
}

TEST(PermissionChecker, WithoutAnInstrumentTheListOfOfferMinusOneDecides) {
    const auto desk = makeDesk(20, {});
    // The list of offer -1 applies when no instrument is given: its 88,N and 87,N count for a null
    // name but not for X.
    desk->tablesManager().instruments().add({.offerID = "-1",
                                             .symbol = "ANY",
                                             .permissionList = "88,N,87,N,98,Y,107,Y,89,N",
                                             .tradingStatus = "O"});
    PermissionChecker& checker = desk->permissionChecker();
    checker.fillDefaultPermissions();
    EXPECT_EQ(answersOf(checker, nullptr), "-.-... ++- +++ +++ +++++ -+ .....");
    // Codes 98, 107 and 89 are asked about no instrument whatever the name.
    EXPECT_EQ(answersOf(checker, "X"), "+.++.+ +++ +++ +++ +++++ -+ .....");
}

TEST(PermissionChecker, EachKindOfSystemHasItsOwnPrefixAndDefaults) {
    const std::pair<int, const char*> cases[] = {{20, "YYYNY"}, {22, "YNNNY"}, {24, "NNYYY"}, {21, "NNNNN"}};
    for (const auto& [systemType, expected] : cases) {
        const auto desk = makeDesk(systemType, {});
        desk->permissionChecker().fillDefaultPermissions();
        // Set after the defaults, these open code 91 for type 24 alone; types 20 and 22 still
        // refuse it. Type 21 refuses the five codes whatever the prefix.
        setProperties(*desk, {{"TP_91", "Y"}, {"CP_91", "Y"}, {"DP_91", "Y"}});
        std::string answers;
        for (const int code : {81, 103, 102, 91, 171})
            answers += desk->permissionChecker().permissionByCode(code) ? 'Y' : 'N';
        EXPECT_EQ(answers, expected) << systemType;
    }
}

TEST(PermissionChecker, KeepsItsFirstAnswerUnlessThePropertyWasMissing) {
    const auto desk = makeDesk(20, {{"TP_87", "Y"}});
    PermissionChecker& checker = desk->permissionChecker();
    EXPECT_EQ(answersOf(checker, "X"), "-.+... --+ ... --- ----- -+ .....");

    // 87 keeps its Y although the property now says N. 86 was missing before, so its new Y is
    // taken and the contingency checks open with it. OCO_DISABLED would hide them, but that flag
    // was settled by the first round of questions.
    setProperties(*desk, {{"TP_87", "N"}, {"TP_86", "Y"}, {"TP_171", "N"}, {"OCO_DISABLED", "Y"}});
    // The list was already consulted as well, so this 86,N comes too late to refuse 86.
    desk->tablesManager().instruments().add({.offerID = "1234567", .permissionList = "86,N"});
    EXPECT_EQ(answersOf(checker, "X"), "-.+... +++ ... --- +++++ -+ .....");
}

TEST(PermissionChecker, OneAccountOfMaintenanceTypeDRestrictsNetQuantity) {
    const auto desk = makeDesk(20, {});
    Accounts accounts;
    // The rows add up: the second pass holds a Y account and a d account, and the one d is enough,
    // even in lower case.
    for (const auto& [type, expected] : {std::pair{"Y", PermissionStatus::PERMISSION_ENABLED},
                                         {"d", PermissionStatus::PERMISSION_DISABLED}}) {
        accounts.rows.push_back(qmkMake<AccountRow>(AccountData{.maintenanceType = type}, true));
        desk->permissionChecker().loadNetQuantityRestriction(accounts);
        EXPECT_EQ(desk->permissionChecker().checkNetQuantity("X"), expected) << type;
    }
}

TEST(PermissionChecker, ReadsTheTrailingMode) {
    // Dynamic for stops and for the three others; then the same for fixed steps.
    const std::pair<Properties, const char*> cases[] = {
        {{}, "00000000"},
        {{{"TRAILING_FLUCTUATE", "y"}}, "00001111"},
        {{{"TRAILING_DYMANIC", ""}, {"TRAILING_DYNAMIC", "Y"}}, "11110000"},
        {{{"TRAILING_DYMANIC", "N"}, {"TRAILING_DYNAMIC", "Y"}}, "00000000"},
        {{{"TRAILING_FLUCTUATE", "Y"}, {"TRAILING_DYMANIC", "Y"}}, "11111111"},
        {{{"TRAILING_FLUCTUATE", "N"}, {"TRAILING_STOP_USED", "Y"}}, "00000000"},
        {{{"TRAILING_FLUCTUATE", ""}, {"TRAILING_STOP_USED", "Y"}}, "00001000"},
        {{{"TRAILING_STOP_USED", "y"}, {"TRAILING_STOP_DYNAMIC", "Y"}}, "10000000"},
        {{{"TRAILING_STOP_USED", "Y"}, {"TRAILING_STOP_DYNAMIC", "N"}}, "00001000"},
        {{{"TRAILING_STOP_USED", "N"}, {"TRAILING_STOP_DYNAMIC", "y"}}, "10000000"},
        {{{"TRAILING_STOP_DYNAMIC", "Y"}}, "10000000"},
        {{{"TRAILING_DYNAMIC", "N"}, {"TRAILING_STOP_DYNAMIC", "Y"}}, "00000000"},
    };
    for (const auto& [properties, expected] : cases) {
        const auto desk = makeDesk(20, properties);
        PermissionChecker& checker = desk->permissionChecker();
        checker.loadTrailingMode();
        std::string answers;
        for (const bool allowed :
             {checker.isDynamicTrailingStopAllowed(), checker.isDynamicTrailingAllowedA(),
              checker.isDynamicTrailingAllowedB(), checker.isDynamicTrailingAllowedC(),
              checker.isFluctuateTrailingStopAllowed(), checker.isFluctuateTrailingAllowedA(),
              checker.isFluctuateTrailingAllowedB(), checker.isFluctuateTrailingAllowedC()}) {
            answers += allowed ? '1' : '0';
        }
        EXPECT_EQ(answers, expected) << testing::PrintToString(properties);
    }
}

TEST(PermissionChecker, AnswersSeveralThreadsWhileTheDeskIsRefilled) {
    // A desk keeps its answers, so each round needs a new one for the threads to compete over the
    // first answer.
    for (int round = 0; round < 50; ++round) {
        const auto desk = makeDesk(20, {}, {.permissionList = "87,N", .tradingStatus = "O"});
        PermissionChecker& checker = desk->permissionChecker();
        checker.fillDefaultPermissions();
        // Turns code 89 off, hence the minus in the sixth group where the defaults give a plus.
        checker.setSymbolSubscriptionEnabled(false);
        const auto ask = [&] { EXPECT_EQ(answersOf(checker, "X"), "+.-+.- ++- +++ --- +++++ -+ ....."); };
        // Declared after the desk, so both threads are joined before it is let go.
        const std::jthread first(ask);
        const std::jthread second(ask);
        setProperties(*desk, {});
        checker.setSymbolSubscriptionEnabled(false);
    }
}

}  // namespace
}  // namespace quillmark::test
