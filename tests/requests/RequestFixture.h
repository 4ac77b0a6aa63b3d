#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "requests/NyrRequestFactory.h"
#include "requests/ValueMap.h"
#include "support/LoggedInSession.h"
#include "wire/GroupReading.h"

namespace quillmark::test {

using Key = QmkRequestParam::Key;

/// The contents of a value map, as a value.
struct Form {
    using Value = std::variant<const char*, int, double, bool>;

    Form with(Key key, Value value) const {
        Form copy = *this;
        copy.values[key] = value;
        return copy;
    }

    Form without(Key key) const {
        Form copy = *this;
        copy.values.erase(key);
        return copy;
    }

    Form holding(std::vector<Form> forms) const { return {values, std::move(forms)}; }

    QmkRef<IQmkValueMap> toMap() const {
        auto map = qmkMake<ValueMap>();
        for (const auto& [key, value] : values) {
            if (const auto* text = std::get_if<const char*>(&value)) map->setString(key, *text);
            if (const auto* whole = std::get_if<int>(&value)) map->setInt(key, *whole);
            if (const auto* number = std::get_if<double>(&value)) map->setDouble(key, *number);
            if (const auto* flag = std::get_if<bool>(&value)) map->setBoolean(key, *flag);
        }
        for (const Form& child : children) map->appendChild(child.toMap().get());
        return map;
    }

    std::map<Key, Value> values;
    std::vector<Form> children;
};

inline Form command(const char* name) { return Form().with(Key::Command, name); }

/// A map that the application made itself.
struct ForeignMap : TThreadSafeAddRefImpl<IQmkValueMap> {
    void setString(int, const char*) override {}
    void setDouble(int, double) override {}
    void setInt(int, int) override {}
    void setBoolean(int, bool) override {}
    IQmkValueMap* clone() override { return nullptr; }
    void clearChildren() override {}
    int getChildrenCount() override { return 0; }
    IQmkValueMap* getChild(int) override { return nullptr; }
    void appendChild(IQmkValueMap*) override {}
};

struct RequestFixture : testing::Test {
    QmkRef<IQmkRequest> build(const QmkRef<IQmkValueMap>& map) const {
        return qmkAdopt(factory->createRequestFromValueMap(map.get()));
    }

    OwnedGroup messageOf(const QmkRef<IQmkRequest>& request) const {
        return dynamic_cast<BaseRequest&>(*request).createFieldGroup(*session);
    }

    /// What a command sends, as "code: name=value ...", without the values that close every command. The
    /// members of a batch are joined by " + ", and "#1" stands for the ID of the first of them.
    std::string sent(const QmkRef<IQmkRequest>& request) const {
        if (!request) return "null";
        const OwnedGroup message = messageOf(request);
        const Groups members(*message, "9036");
        if (!members.isPresent()) return describe(*message, request->getRequestID());
        std::string text;
        for (const auto& member : members) {
            text += (text.empty() ? "" : " + ") + describe(member, members.first()->getString("112"));
        }
        return text;
    }

    std::shared_ptr<wiremsg::IUserSession> session = loggedInSession();
    QmkRef<NyrRequestFactory> factory = qmkMake<NyrRequestFactory>(session);

private:
    static std::string describe(const wiremsg::IFieldGroup& message, const std::string& firstId) {
        std::string text = std::string(message.getString("9028")) + ':';
        for (const auto& field : Groups(message, "9016")) {
            const std::string name = field.getString("9017");
            const std::string value = field.getString("9018");
            if (name == "QID") break;
            text += ' ' + name + '=' + (value == firstId ? "#1" : value);
        }
        return text;
    }
};

}  // namespace quillmark::test
