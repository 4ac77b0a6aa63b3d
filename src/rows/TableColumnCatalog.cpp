#include "rows/TableColumnCatalog.h"

#include <mutex>
#include <utility>

#include "rows/Rows.h"

namespace quillmark {
namespace {

struct Instance {
    std::mutex mutex;
    std::shared_ptr<const TableColumnCatalog> catalog;  // Guarded by mutex.
};

// Never destroyed: a delivery thread may still ask for a catalog while the process ends.
Instance& instance() {
    static auto* const kept = new Instance;
    return *kept;
}

template <int Index>
constexpr Column::Getters kGetters{
    .valueGetter = [](IQmkRow& row) { return row.getCell(Index); },
    .changedGetter = [](IQmkRow& row) { return row.isCellChanged(Index); },
};

template <class List, int... Index>
QmkRef<TableColumnCollection> createColumns(const List& list,
                                            std::integer_sequence<int, Index...> /*columns*/) {
    const Column::Getters getters[] = {kGetters<Index>...};
    auto columns = qmkMake<TableColumnCollection>();
    for (const int i : {Index...}) {
        columns->add(qmkMake<Column>(columnTypeFromName(list.typeTexts[i]), list.names[i], getters[i]));
    }
    return columns;
}

template <class Catalogs>
QmkRef<TableColumnCollection> lookUp(const Catalogs& catalogs, QmkTableType type) {
    const auto found = catalogs.find(type);
    return found == catalogs.end() ? nullptr : found->second;
}

}  // namespace

template <class Data>
void TableColumnCatalog::addTable() {
    using Layout = TableLayout<Data>;
    constexpr auto& kColumns = Layout::kColumns;
    tableCatalogs_[Layout::kType] =
        createColumns(kColumns, std::make_integer_sequence<int, kColumns.kSize>());
    if constexpr (Layout::kServerColumns > 0) {
        readerCatalogs_[Layout::kType] =
            createColumns(kColumns, std::make_integer_sequence<int, Layout::kServerColumns>());
    }
}

TableColumnCatalog::TableColumnCatalog() {
    addTable<OfferData>();
    addTable<AccountData>();
    addTable<OrderData>();
    addTable<TradeData>();
    addTable<ClosedTradeData>();
    addTable<MessageData>();
    addTable<SummaryData>();
}

std::shared_ptr<const TableColumnCatalog> TableColumnCatalog::getInstance() {
    const std::scoped_lock lock(instance().mutex);
    auto& catalog = instance().catalog;
    if (!catalog) catalog = std::make_shared<const TableColumnCatalog>();
    return catalog;
}

void TableColumnCatalog::destroyInstance() {
    const std::scoped_lock lock(instance().mutex);
    instance().catalog.reset();
}

QmkRef<TableColumnCollection> TableColumnCatalog::getReaderColumns(QmkTableType type) const {
    return lookUp(readerCatalogs_, type);
}

QmkRef<TableColumnCollection> TableColumnCatalog::getTableColumns(QmkTableType type) const {
    return lookUp(tableCatalogs_, type);
}

}  // namespace quillmark
