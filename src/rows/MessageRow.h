/*
 * Exposes one message through the public row interface, reading the stored fields without locking
 * or conversion.
 */
#pragma once

#include "quillmark/rows/MessageRow.h"
#include "rows/MessageData.h"
#include "rows/Row.h"

namespace quillmark {

class MessageRow final : public TRow<IQmkMessageTableRow, MessageData> {
public:
    using TRow::TRow;

    // The returned texts are owned by the record, so they must not be freed, nor used once it is
    // gone.
    const char* getMsgID() override { return data().msgID.c_str(); }
    // Holds a date in a double, which is why its column is marked kDate.
    double getTime() override { return data().time; }
    const char* getFrom() override { return data().from.c_str(); }
    const char* getType() override { return data().type.c_str(); }
    const char* getFeature() override { return data().feature.c_str(); }
    const char* getText() override { return data().text.c_str(); }
    const char* getSubject() override { return data().subject.c_str(); }
    bool getHTMLFragmentFlag() override { return data().htmlFragmentFlag; }
};

}  // namespace quillmark
