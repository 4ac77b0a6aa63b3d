#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "common/Numbers.h"
#include "protocols/Cells.h"
#include "rows/LiveCell.h"

namespace quillmark {

template <class Data>
struct DateField {
    double Data::*member;
};

/// Marks a double that the server writes as a date.
template <class Data>
constexpr DateField<Data> asDate(double Data::*member) {
    return {member};
}

/// Where a text from the server goes in a record: nowhere; into a member, whose type picks the conversion; or
/// to a function.
template <class Data>
class Field {
public:
    constexpr Field() = default;

    template <class Target>
    constexpr Field(Target target) : target_(target) {}

    void read(std::string_view text, Data& data) const {
        std::visit([&](auto target) { assign(target, text, data); }, target_);
    }

    /// Only for a plain member.
    void copy(const Data& from, Data& to) const {
        const auto copyMember = [&](auto target) {
            if constexpr (std::is_member_object_pointer_v<decltype(target)>) to.*target = from.*target;
        };
        std::visit(copyMember, target_);
    }

private:
    using Text = std::string_view;
    using Function = void (*)(Text, Data&);

    static void assign(std::monostate /*nowhere*/, Text /*text*/, Data& /*data*/) {}
    static void assign(std::string Data::*to, Text text, Data& data) { data.*to = text; }
    static void assign(double Data::*to, Text text, Data& data) { data.*to = parseDouble(text); }
    static void assign(LiveCell<double> Data::*to, Text text, Data& data) { data.*to = parseDouble(text); }
    static void assign(int Data::*to, Text text, Data& data) { data.*to = parseInt(text); }
    static void assign(LiveCell<int> Data::*to, Text text, Data& data) { data.*to = parseInt(text); }
    static void assign(bool Data::*to, Text text, Data& data) { data.*to = parseFlagCell(text); }
    static void assign(DateField<Data> to, Text text, Data& data) { data.*to.member = parseDateCell(text); }
    static void assign(Function function, Text text, Data& data) { function(text, data); }

    std::variant<std::monostate, std::string Data::*, double Data::*, LiveCell<double> Data::*, int Data::*,
                 LiveCell<int> Data::*, bool Data::*, DateField<Data>, Function>
        target_;
};

}  // namespace quillmark
