/*
 * Builds a trade desk from server replies by two routes that share codes_ and texts_. With login
 * data, collectLoginData looks up each needed code in the session and reports whether the set is
 * complete. Otherwise createInitRequests must run first, and onInitResponse then stores replies
 * one by one until none is missing. Both routes end in fill, which hands the texts to the
 * provider.
 */
#include "session/TradeDeskLoader.h"

#include <algorithm>

#include "common/Numbers.h"
#include "trading/TradingSystemType.h"

namespace quillmark {

std::optional<std::string> findLoginData(const wiremsg::IUserSession& session, NyrCommandCode code) {
    return session.getLoginData(intToString(static_cast<int>(code)));
}

QmkRef<TradeDesk> TradeDeskLoader::loadFromLoginData(const wiremsg::IUserSession& session,
                                                     QmkTableManagerMode mode,
                                                     std::shared_ptr<ISessionLink> link) {
    if (!collectLoginData(session, mode)) return nullptr;
    auto desk = qmkMake<TradeDesk>(session.getTradingSystemType());
    desk->tablesManager().setMode(mode, std::move(link));
    fill(*desk);
    return desk;
}

void TradeDeskLoader::refill(TradeDesk& desk, const wiremsg::IUserSession& session) {
    if (collectLoginData(session, desk.tablesManager().getMode())) fill(desk);
}

bool TradeDeskLoader::collectLoginData(const wiremsg::IUserSession& session, QmkTableManagerMode mode) {
    provider_->createInitRequests(nullptr, codes_);
    if (keepsTables(mode)) codes_.insert(codes_.end(), {NyrCommandCode::Accounts, NyrCommandCode::Offers});
    for (const NyrCommandCode code : codes_) {
        if (auto text = findLoginData(session, code)) texts_[code] = std::move(*text);
    }
    return isComplete();
}

std::vector<QmkRef<BaseRequest>> TradeDeskLoader::createInitRequests() {
    std::vector<QmkRef<BaseRequest>> requests;
    provider_->createInitRequests(&requests, codes_);
    return requests;
}

QmkRef<TradeDesk> TradeDeskLoader::onInitResponse(NyrCommandCode code, const std::string& text) {
    if (isComplete() || std::find(codes_.begin(), codes_.end(), code) == codes_.end()) return nullptr;
    // A repeated code overwrites its text without raising the count: with three codes needed, two
    // replies to the same one still leave two missing.
    texts_[code] = text;
    if (!isComplete()) return nullptr;
    auto desk = qmkMake<TradeDesk>(kInitialRepliesSystemType);
    fill(*desk);
    return desk;
}

void TradeDeskLoader::fill(TradeDesk& desk) {
    std::vector<std::string> texts;
    texts.reserve(codes_.size());
    // The texts line up with codes_ by index. Moving a text out leaves its key in texts_, so
    // isComplete stays true and onInitResponse turns later replies away.
    for (const NyrCommandCode code : codes_) texts.push_back(std::move(texts_.at(code)));
    provider_->fillTradeDesk(desk, codes_, texts);
}

}  // namespace quillmark
