/*
 * Builds the simulated broker's messages as field groups from the wiremsg factory, and reads named
 * values back out of a command. Texts go in by tag through group, which makes a typed message or,
 * without a type, a bare group to serve as a list member. withList hangs such members under a tag,
 * so nested messages are put together from the inside out.
 */
#include "sim/Messages.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

#include "wiremsg/ConnectionManager.h"

namespace sim {
namespace {

using Group = wiremsg::Owned<wiremsg::IFieldGroup>;

const wiremsg::IMessageFactory& factory() { return wiremsg::ConnectionManagerEx::getMessageFactory(); }

Group group(const wiremsg::Properties& fields, const char* type = nullptr) {
    Group made(type ? factory().newMessage("", type) : factory().newFieldGroup());
    for (const auto& [tag, text] : fields) made->setString(tag, text);
    return made;
}

Group withList(Group parent, const char* tag, const std::vector<Message>& members) {
    const wiremsg::Owned<wiremsg::IFieldGroupList> list(factory().newGroupList());
    for (const Message& member : members) list->add(*member);
    parent->setGroupList(tag, *list);
    return parent;
}

}  // namespace

std::string number(double value) {
    // Fixed notation of a finite double stays under 330 characters, so the buffer is large enough
    // and the error code need not be read.
    std::array<char, 512> text{};
    return {text.data(),
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

std::string row(std::initializer_list<std::pair<int, std::string>> cells) {
    std::string line;
    int next = 0;
    for (const auto& [column, text] : cells) {
        // Skipped columns become empty cells: column 0 with a and column 3 with b give a;;;b; as
        // the line. Columns must rise strictly: a repeated one makes the count negative, which
        // append takes as a huge size and throws.
        line.append(column - next, ';').append(text).append(";");
        next = column + 1;
    }
    return line + "\n";
}

Message message(const char* type, const wiremsg::Properties& fields) { return group(fields, type); }

Message update(const std::string& rows) {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto today = floor<days>(now);
    const year_month_day date{today};
    const hh_mm_ss time{now - today};
    std::array<char, 32> header{};
    // In UTC, with the month before the day and the year after it; 14:07:09 ends the header as
    // 140709.
    std::snprintf(header.data(), header.size(), "0;%02u%02u%04d%02d%02d%02d;\n", unsigned{date.month()},
                  unsigned{date.day()}, int{date.year()}, static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return message("U60", {{"58", header.data() + rows}});
}

Message reply(const std::string& requestId, const std::string& payload, wiremsg::Properties values) {
    // Replaces a value of the same name that the caller passed.
    values["NYR"] = payload;
    std::vector<Message> entries;
    for (const auto& [name, value] : values) entries.push_back(group({{"9017", name}, {"9018", value}}));
    return withList(group({{"112", requestId}}, "U55"), "9016", entries);
}

Message reject(const std::string& requestId, const std::string& reason) {
    return message("U52", {{"112", requestId}, {"58", reason}});
}

Message level2Quote(const std::string& offerId, double bid, double ask) {
    const Message ladder =
        withList(group({}), "9087",
                 {group({{"269", "0"}, {"270", number(bid)}}), group({{"269", "1"}, {"270", number(ask)}})});
    const Message quote = withList(group({{"9000", offerId}}), "9085", {ladder});
    return withList(group({}, "W2"), "268", {withList(group({}), "9084", {quote})});
}

wiremsg::Properties namedValuesOf(const wiremsg::IFieldGroup& command) {
    wiremsg::Properties values;
    const wiremsg::IFieldGroupList* const list = command.getGroupList("9016");
    // Without a list, entry starts as null and the loop ends before next is called; a name that
    // comes twice keeps its last value.
    for (const auto* entry = list ? list->first() : nullptr; entry; entry = list->next(entry)) {
        values[entry->getString("9017")] = entry->getString("9018");
    }
    return values;
}

}  // namespace sim
