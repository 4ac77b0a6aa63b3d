#pragma once

#include <boost/unordered_map.hpp>
#include <mutex>
#include <optional>
#include <string>

#include "common/RefCounted.h"

namespace quillmark {

/// The margin rates of one instrument under one leverage profile, in the order of the server's columns.
struct AccountPropertiesData {
    std::string leverageProfileID;
    std::string offerID;
    double firstMargin = 0;
    double secondMargin = 0;
    double thirdMargin = 0;
};

/// The margin records of one login. Safe from any thread.
class AccountsPropertiesTable final : public CThreadSafeAddRefImpl {
public:
    /// Replaces any record with the same two keys.
    void add(const AccountPropertiesData& record);

    std::optional<AccountPropertiesData> find(const std::string& leverageProfileID,
                                              const std::string& offerID) const;

private:
    using ByOffer = boost::unordered_map<std::string, AccountPropertiesData>;

    mutable std::mutex mutex_;
    boost::unordered_map<std::string, ByOffer> byProfile_;  // Guarded by mutex_.
};

}  // namespace quillmark
