#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "quillmark/Columns.h"
#include "rows/LiveCell.h"

namespace quillmark {

template <class Pointer>
struct MemberPointerTraits;

template <class Record, class T>
struct MemberPointerTraits<T Record::*> {
    using Data = Record;
    using Value = T;
};

template <class Record, class T>
struct MemberPointerTraits<LiveCell<T> Record::*> : MemberPointerTraits<T Record::*> {};

/// The record that `Field` belongs to, and the field's type without any `LiveCell`.
template <auto Field>
using FieldTraits = MemberPointerTraits<decltype(Field)>;

template <class Value>
inline constexpr const char* kTypeText = std::is_same_v<Value, std::string> ? "string"
                                         : std::is_same_v<Value, double>    ? "double"
                                         : std::is_same_v<Value, int>       ? "int"
                                                                            : "bool";

/// Marks a column whose double is a date.
inline constexpr const char* kDate = "DATE";

/// Declares the column that shows `Field`.
template <auto Field>
struct Col {
    const char* name;
    const char* typeText = kTypeText<typename FieldTraits<Field>::Value>;
};

/// The columns of one table, in index order. Its catalogs, cell getters and change tracking all come from it.
template <auto Key, auto... Others>
class ColumnList {
public:
    using Data = typename FieldTraits<Key>::Data;
    static constexpr int kSize = 1 + sizeof...(Others);

    constexpr explicit ColumnList(Col<Key> key, Col<Others>... others)
        : names{key.name, others.name...}, typeTexts{key.typeText, others.typeText...} {}

    static const std::string& keyOf(const Data& data) { return data.*Key; }

    template <auto Field>
    static constexpr int indexOf() {
        constexpr bool matches[] = {std::is_same_v<Col<Field>, Col<Key>>,
                                    std::is_same_v<Col<Field>, Col<Others>>...};
        int index = 0;
        while (!matches[index]) ++index;
        return index;
    }

    /// The characters of a text, or the address of any other field. `column` is in range.
    static const void* cellOf(const Data& data, int column) {
        static constexpr const void* (*kGetters[])(const Data&) = {&addressOf<Key>, &addressOf<Others>...};
        return kGetters[column](data);
    }

    /// NaN differs from everything, itself included.
    static ColumnMask differences(const Data& a, const Data& b) {
        return (difference<Key>(a, b) | ... | difference<Others>(a, b));
    }

    static void copy(ColumnMask columns, const Data& from, Data& to) {
        (copyIfListed<Key>(columns, from, to), ..., copyIfListed<Others>(columns, from, to));
    }

    std::array<const char*, kSize> names;
    std::array<const char*, kSize> typeTexts;

private:
    template <auto Field>
    static constexpr ColumnMask kBit = columnBit(indexOf<Field>());

    template <auto Field>
    static const void* addressOf(const Data& data) {
        if constexpr (std::is_same_v<typename FieldTraits<Field>::Value, std::string>) {
            return (data.*Field).c_str();
        } else {
            return &(data.*Field);
        }
    }

    template <auto Field>
    static ColumnMask difference(const Data& a, const Data& b) {
        return a.*Field != b.*Field ? kBit<Field> : 0;
    }

    template <auto Field>
    static void copyIfListed(ColumnMask columns, const Data& from, Data& to) {
        if (columns & kBit<Field>) to.*Field = from.*Field;
    }
};

/// Specialised beside each record with: `kType`, its table; `kColumns`, its `ColumnList`; and
/// `kServerColumns`, how many of those, from the first, the server delivers. The library computes the rest.
template <class Data>
struct TableLayout;

}  // namespace quillmark
