#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

enum class QmkTableType : std::int32_t {
    UNKNOWN = -1,
    OFFERS = 0,
    ACCOUNTS = 1,
    ORDERS = 2,
    TRADES = 3,
    CLOSED_TRADES = 4,
    MESSAGES = 5,
    SUMMARY = 6,
};

// <windows.h> makes DELETE a macro for the access right of that name (0x00010000L), which would turn
// QmkUpdateType::DELETE into a number wherever it is written. It is taken away here, so that an
// application that includes <windows.h> first can name the enumerator.
#if defined(_WIN32) && defined(DELETE)
#undef DELETE
#endif

/// The kind of one row change.
enum class QmkUpdateType : std::int32_t { UNKNOWN = -1, INSERT = 0, UPDATE = 1, DELETE = 2 };

// <windows.h> also names types DOUBLE, DATE and BOOLEAN. Scoped enumerators cannot clash with them, but
// GCC's -Wshadow still says that they shadow them.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#endif

/// What a cell's address points to.
enum class QmkTableColumnType : std::int32_t {
    INTEGER = 0,  ///< int
    DOUBLE = 1,   ///< double
    STRING = 2,   ///< the first character of a zero-terminated text
    DATE = 3,     ///< double, an OLE automation date; 0 when missing
    BOOLEAN = 4,  ///< bool
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

/// One column of a table. It never changes.
class IQmkTableColumn : public IAddRef {
public:
    /// The column's name, such as "OfferID".
    virtual const char* getID() = 0;
    /// The type of its cells.
    virtual QmkTableColumnType getType() = 0;
};

/// The columns of a table in index order: those from the server, then those that the library computes.
/// Column 0 is the row's key. It never changes.
class IQmkTableColumnCollection : public IAddRef {
public:
    /// The number of columns.
    virtual int size() = 0;
    /// The column at `index`, which the caller releases; null when out of range.
    virtual IQmkTableColumn* get(int index) = 0;
    /// The column with exactly this name, which the caller releases; or null.
    virtual IQmkTableColumn* find(const char* id) = 0;
};
