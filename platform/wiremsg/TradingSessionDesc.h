#pragma once

#include <string>
#include <utility>

namespace wiremsg {

/// One of the trading sessions that a server offers.
class TradingSessionDesc {
public:
    const std::string& getID() const { return id_; }
    const std::string& getSubID() const { return subId_; }
    const std::string& getName() const { return name_; }
    const std::string& getDesc() const { return description_; }
    bool pinRequired() const { return pinRequired_; }

    void setID(std::string id) { id_ = std::move(id); }
    void setSubID(std::string subId) { subId_ = std::move(subId); }
    void setName(std::string name) { name_ = std::move(name); }
    void setDesc(std::string description) { description_ = std::move(description); }
    void setPinRequired(bool required) { pinRequired_ = required; }

private:
    std::string id_;
    std::string subId_;
    std::string name_;
    std::string description_;
    bool pinRequired_ = false;
};

}  // namespace wiremsg
