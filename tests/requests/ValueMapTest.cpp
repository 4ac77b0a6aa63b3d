#include "RequestFixture.h"
#include "support/References.h"

namespace quillmark::test {
namespace {

std::string_view textIn(const QmkRef<IQmkValueMap>& map, int key) {
    return ValueMap::from(map.get())->getText(key);
}

TEST(ValueMap, TheLastValueOfAKeyWinsAndNullRemovesIt) {
    ValueMap map;
    map.setString(-7, nullptr);
    map.setInt(-7, -3);
    EXPECT_EQ(map.getText(-7), "-3");
    map.setBoolean(-7, false);
    EXPECT_EQ(map.getText(-7), "false");
    map.setDouble(-7, 1e70);
    EXPECT_EQ(map.getText(-7),
              "10000000000000000725314363815292351261583744096465219555182101554790400.000000");
    map.setString(-7, "");
    EXPECT_NE(map.find(-7), nullptr);
    map.setString(-7, nullptr);
    EXPECT_EQ(map.find(-7), nullptr);
}

TEST(ValueMap, ACloneSharesNothingWithItsSource) {
    const auto source = command("top").holding({Form().holding({command("leaf")})}).toMap();
    const auto leafOf = [](const auto& map) { return qmkAdopt(qmkAdopt(map->getChild(0))->getChild(0)); };
    const auto copy = qmkAdopt(source->clone());
    EXPECT_EQ(textIn(leafOf(copy), Key::Command), "leaf");
    leafOf(copy)->setString(Key::Command, "changed");
    copy->clearChildren();
    EXPECT_EQ(copy->getChildrenCount(), 0);
    EXPECT_EQ(textIn(copy, Key::Command), "top");
    EXPECT_EQ(textIn(leafOf(source), Key::Command), "leaf");

    source->appendChild(qmkMake<ForeignMap>().get());
    EXPECT_EQ(source->clone(), nullptr) << "a child that cannot be copied must not just go missing";
}

TEST(ValueMap, NeverComesToContainItself) {
    // Each level holds the one below twice, so a search that revisits maps would never end.
    const auto bottom = qmkMake<ValueMap>();
    QmkRef<ValueMap> top = bottom;
    for (int depth = 0; depth < 100; ++depth) {
        const auto parent = qmkMake<ValueMap>();
        parent->appendChild(top.get());
        parent->appendChild(top.get());
        top = parent;
    }
    EXPECT_EQ(top->getChildrenCount(), 2);
    EXPECT_EQ(top->getChild(2), nullptr);

    for (IQmkValueMap* child : {top.get(), bottom.get(), static_cast<ValueMap*>(nullptr)})
        bottom->appendChild(child);
    EXPECT_EQ(bottom->getChildrenCount(), 0);
    EXPECT_EQ(referencesOf(*top), 1);
}

}  // namespace
}  // namespace quillmark::test
